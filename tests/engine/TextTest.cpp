#include <gmock/gmock.h>

#include "engine/base/Missing.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/Stage.h"

namespace engine {
namespace {

/// The bounds of all that is not black.
Rect inkOf(const Image& image) {
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).r < 100) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    return {left, image.height - bottom, right - left, bottom - top};
}

struct Wrapping {
    const char* locale;
    const char* text;
    float width;
    /// The lines, joined by "|".
    const char* lines;
};

// At 20 points a Japanese or Chinese letter is 20 wide, a digit 11 and a comma 5.5.
constexpr Wrapping kWrappings[] = {
    // Japanese breaks between phrases, and no longer between the letters of a word.
    {"ja", "総獲得Gが100,000を超えた", 240, "総獲得Gが100,000を|超えた"},
    {"ja", "総獲得Gが10,000,000を超えた", 240, "総獲得Gが10,000,000を|超えた"},
    {"ja", "まもなく、ドラゴンがやってくる…", 180, "まもなく、|ドラゴンが|やってくる…"},
    // A region or a script, or a locale name in place of a language tag, does not change the rules.
    {"ja-JP", "総獲得Gが100,000を超えた", 240, "総獲得Gが100,000を|超えた"},
    {"ja_JP", "総獲得Gが100,000を超えた", 240, "総獲得Gが100,000を|超えた"},
    {"ja-Jpan-JP", "まもなく、ドラゴンがやってくる…", 180, "まもなく、|ドラゴンが|やってくる…"},
    // A phrase too long for a line is cut, but never before a small kana, a prolonged sound or a closing bracket.
    {"ja", "キャッチャーミットを持ってきて", 100, "キャッ|チャーミッ|トを|持ってきて"},
    {"ja", "ありがとう」と言った", 100, "ありがと|う」と|言った"},
    {"ja", "総獲得Gが10,000,000を超えた", 100, "総獲得Gが|10,000,000|を超えた"},
    // Chinese breaks between letters, but not before closing punctuation.
    {"zh-Hant", "我們的城堡，被怪物包圍了。", 100, "我們的城|堡，被怪物|包圍了。"},
    {"zh-Hans", "守住城门。出发", 80, "守住城|门。出发"},
    {"zh-Hans", "「出发」吧", 60, "「出|发」吧"},
    // English breaks between words and after hyphens.
    {"en", "hold the gate tonight", 100, "hold the|gate|tonight"},
    {"en", "a well-kept wall", 90, "a well-|kept wall"},
    {"en", "Go on (now)!", 70, "Go on|(now)!"},
    // A letter beyond the first 65,536 counts as one letter.
    {"ja", "𠮷田さんが城に来た", 120, "𠮷田さんが|城に来た"},
    {"en", "go 🏰 now and hold", 60, "go 🏰|now|and|hold"},
    // A number wider than its box goes on at its last digit that fits.
    {"en", "10,000,000,000", 62, "10,000|,000,0|00"},
    {"ja", "0000000000", 60, "00000|00000"},
    // Line feeds stay, in a box or not.
    {"en", "one\ntwo", 0, "one|two"},
    {"ja", "一行目\n\n三行目", 200, "一行目||三行目"},
    {"en", "too long to fit\nhere", 80, "too long|to fit|here"},
    // A no-break space keeps a number with its noun.
    {"en", "Summon spirits 200\u00A0times", 200, "Summon spirits|200\u00A0times"},
};

TEST(Text, BreaksLinesWhereTheLanguageAllows) {
    const test::Stage stage;
    for (const Wrapping& wrapping : kWrappings) {
        const std::u32string letters = utf8::decode(wrapping.text);
        const TextFormat format{.box = {wrapping.width, 0}, .locale = wrapping.locale};
        const TextLayout layout = TextLayout::of(letters, Fonts::getInstance().get("Arial", 20), format);
        std::u32string lines;
        for (const auto& line : layout.textLines)
            lines.append(U"|").append(letters.substr(line.begin, line.end - line.begin));
        EXPECT_EQ(utf8::encode(lines.substr(1)), wrapping.lines) << wrapping.locale << " " << wrapping.text;
    }
}

TEST(Text, LabelsFollowTheDefaultLocaleUnlessGivenTheirOwn) {
    test::Stage stage;
    const char* name = "総獲得Gが100,000を超えた";
    Label::setDefaultLocale("en");
    const auto follows = stage.scene().add(Label::create(name, "Arial", 20, {240, 0}), {320, 800});
    const auto english = stage.scene().add(Label::create(name, "Arial", 20, {240, 0}), {320, 400});
    english->setLocale("en");
    Label::setDefaultLocale("ja");

    std::vector<std::vector<std::string>> seen;
    for (const Sighting& text : stage.look())
        if (text.kind == Sighting::Kind::text) seen.push_back(text.lines);
    using Lines = std::vector<std::string>;
    EXPECT_THAT(seen,
                testing::ElementsAre(Lines{"総獲得Gが100,000を", "超えた"}, Lines{"総獲得Gが100,000を超え", "た"}));
    EXPECT_EQ(follows->getLocale(), "ja");
    Label::setDefaultLocale("");
}

TEST(Text, ALabelInALocaleOfItsOwnTakesThatLanguagesLetterForms) {
    test::Stage stage;
    Label::setDefaultLocale("ja");
    const auto label = stage.scene().add(Label::create("言", "Arial", 40), {320, 568});
    const Image japanese = stage.render();
    label->setLocale("zh-Hant");
    EXPECT_NE(stage.render().pixels, japanese.pixels) << "the top stroke of 言 differs";
    label->setLocale({});
    EXPECT_EQ(stage.render().pixels, japanese.pixels);
    Label::setDefaultLocale("");
}

TEST(Text, DoubledDashesDrawOneUnbrokenRule) {
    test::Stage stage;
    // The sizes of the story, the tutorial and the bestiary, which set them.
    for (const float size : {16.f, 17.f, 20.f}) {
        for (const char* dashes : {"――", "——"}) {
            const auto label = stage.scene().add(Label::create(dashes, "Arial", size), {320, 568});
            const Image frame = stage.render();
            const Rect ink = inkOf(frame);
            const int row = frame.height - static_cast<int>(ink.center().y) - 1;
            int unlit = 0;
            for (int x = static_cast<int>(ink.left()); x < static_cast<int>(ink.right()); ++x)
                unlit += frame.at(x, row).r < 100;
            EXPECT_EQ(unlit, 0) << dashes << " at " << size;
            EXPECT_GT(ink.size.width, 1.5f * size) << dashes << " at " << size;
            label->removeFromParent();
        }
    }
}

TEST(Text, IsAlignedInItsBox) {
    test::Stage stage;
    const auto label = stage.scene().add(Label::create("国", "Arial", 40, {200, 100}), {300, 300});
    const std::vector<std::tuple<HAlign, VAlign, Vec2>> cases{{HAlign::left, VAlign::top, {220, 326}},
                                                              {HAlign::center, VAlign::center, {300, 300}},
                                                              {HAlign::right, VAlign::bottom, {380, 274}}};
    for (const auto& [horizontal, vertical, center] : cases) {
        label->setAlignment(horizontal, vertical);
        const Rect ink = inkOf(stage.render());
        EXPECT_LT(ink.center().distance(center), 2.5f);
        EXPECT_NEAR(ink.size.width, 34, 3);
    }
}

TEST(Text, AnUnknownFontIsReportedAndStillReadable) {
    const test::Stage stage;
    EXPECT_GT(Label::create("text", "fonts/unknown.ttf", 20)->width(), 20);
    EXPECT_THAT(missing::names(), testing::ElementsAre("fonts/unknown.ttf"));
}

TEST(Text, BrokenUtf8IsReplacedOrRefused) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé塔😀")), "aé塔😀");
    for (const char* broken : {"\x80", "\xc0\xaf", "\xe5\xa1", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_FALSE(utf8::decodeStrictly(broken));
        EXPECT_EQ(utf8::decode(broken).front(), U'\ufffd');
    }
}

TEST(GlyphPages, LettersOfAnySizeStayInsideTheirPagesAndOffEachOther) {
    GlyphPages pages;
    std::vector<std::pair<Texture*, TextureRect>> places;
    const auto inkFor = [](std::size_t i) { return Color{static_cast<std::uint8_t>(i), 0, 0}; };
    for (const int side : {1000, 300, 200, 200, 200, 200, 200, 600, 40, 512, 40, 1024, 40})
        places.push_back(pages.add(Image(side, side / 2 + 20, inkFor(places.size()))));

    for (std::size_t i = 0; const auto& [page, place] : places) {
        ASSERT_LE(place.x + place.width, page->image().width);
        ASSERT_LE(place.y + place.height, page->image().height);
        const Color ink = inkFor(i++);
        const Image letter = page->image().part(place.x, place.y, place.width, place.height);
        EXPECT_TRUE(std::ranges::all_of(letter.pixels, [&](Color pixel) { return pixel == ink; }));
    }
    EXPECT_EQ(pages.add(Image(1025, 1, colors::white)).first, nullptr);
}

}  // namespace
}  // namespace engine
