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

/// The lines of a text set at 20 points, without their blanks, joined by "|".
std::string wrapped(std::string_view text, float width) {
    const std::u32string letters = utf8::decode(text);
    const TextLayout layout = TextLayout::of(letters, Fonts::getInstance().get("Arial", 20), {{width, 0}});
    std::u32string lines;
    for (float y = layout.letters.front().pen.y; const auto& letter : layout.letters) {
        if (std::exchange(y, letter.pen.y) != letter.pen.y) lines += U'|';
        lines += letters[letter.index];
    }
    return utf8::encode(lines);
}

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

TEST(Text, WrapsAtBlanksAndBetweenIdeographs) {
    const test::Stage stage;
    EXPECT_EQ(wrapped("hold the gate tonight", 100), "holdthe|gate|tonight");
    EXPECT_EQ(wrapped("one\ntwo", 0), "one|two");
    EXPECT_EQ(wrapped("0000000000", 60), "00000|00000");
    EXPECT_EQ(wrapped("勇者を雇って塔を守れ", 80), "勇者を|雇って塔|を守れ");
    EXPECT_EQ(wrapped("守住城门。出发", 80), "守住城|门。出发");
    EXPECT_EQ(wrapped("あいう「え」", 80), "あいう|「え」");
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
