/*
 * Checks a text widget that strips tag marks from its string, remembers the tagged runs and
 * colours them by name. Most tests put a text on a stage, change it and then judge the drawn
 * pixels or the area it takes up, so layout and drawing are tested together. Solid squares in pure
 * colours make letters, outline, shadow and glow measurable apart from each other. The last test
 * feeds damaged markup through the same calls.
 */
#include "kit/widgets/SmartText.h"

#include <gmock/gmock.h>

#include "Mangle.h"
#include "app/Fonts.h"
#include "engine/base/Missing.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetFactory.h"
#include "support/Sight.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace colors;
using namespace testing;

// Texts are centred on this point, so the expected areas are worked out from it.
constexpr Vec2 kMiddle{320, 500};
const std::string kGreeting = R"(Hello {tag="red"}World{/tag}!)";
/// Solid squares, whose middles show their colour pure.
const std::string kSquares = R"(■{tag="a"}■■{/tag}■{tag="b"}■{/tag}{tag="a"}■{/tag})";

class SmartTextTest : public Test {
protected:
    Handle<SmartText> show(const std::string& markup, std::string_view font = fonts::kGothic) {
        return stage.scene().add(SmartText::create(markup, font, 60), kMiddle);
    }

    /// In the middle of each of a row of squares.
    std::vector<Color> colorsOf(const SmartText& text) {
        // At font size 60 a square takes 60 by 72, so square i has its middle at 30 + 60 * i, 36.
        // This holds only while all squares stand on one line. World y counts upwards and image
        // rows count downwards, hence the subtraction from the height.
        const Image image = stage.render();
        std::vector<Color> found;
        for (int i = 0; i < text.getStringLength(); ++i) {
            const Vec2 middle = text.convertToWorldSpace({30 + 60 * i, 36});
            found.push_back(image.at(static_cast<int>(middle.x), image.height - static_cast<int>(middle.y)));
        }
        return found;
    }

    /// Around the pixels in which that channel is the only one lit, at least so brightly.
    Rect extentOf(std::uint8_t Color::*channel, int brightness = 128) {
        const Image image = stage.render();
        // The bounds start out crossed. If no pixel matches they stay so, width and height come
        // out negative, and the tests read the result as empty.
        int left = image.width, right = 0, bottom = image.height, top = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color pixel = image.at(x, image.height - 1 - y);
                // The sum equals the channel only if the other two are 0. Pixels where two effects
                // blend are left out, so each effect under test needs a pure colour of its own.
                if (pixel.*channel < brightness || pixel.r + pixel.g + pixel.b != pixel.*channel) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = std::max(top, y + 1);
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    test::Stage stage;
};

TEST_F(SmartTextTest, TakesTheMarksOutAndRemembersTheRuns) {
    // A run goes from its first letter up to, not including, its end, counted in letters and not
    // bytes: the run over 水晶 is 2 to 4. An opening mark pairs with the next closing one, even
    // across another opening. In the nested case A's end is counted while B's mark is still in the
    // text, x plus nine plus y, which makes 11; B then gets 1 to 3. An opening mark without its
    // end turns the text into ERROR, but runs found before it stay.
    const std::tuple<std::string, std::string, std::vector<TagRun>> cases[] = {
        {kGreeting, "Hello World!", {{"red", 6, 11}}},
        {R"(暁の{tag="名"}水晶{/tag})", "暁の水晶", {{"名", 2, 4}}},
        {"plain{/tag}", "plain{/tag}", {}},
        {R"({tag=""}x{/tag})", "x", {{"", 0, 1}}},
        {R"({tag="A"}x{tag="B"}y{/tag}z{/tag})", "xyz", {{"A", 0, 11}, {"B", 1, 3}}},
        {R"({tag="A"}x{/tag}{tag="B"}y)", "ERROR", {{"A", 0, 1}}},
        {R"({tag="A x{/tag})", "ERROR", {}},
        {R"("}{tag=")", "ERROR", {}},
    };
    for (const auto& [markup, shown, runs] : cases) {
        const auto text = show(markup);
        EXPECT_EQ(text->getString(), shown);
        EXPECT_EQ(text->getRuns(), runs) << markup;
    }

    const auto text = show(kGreeting);
    // The first string equals what is already shown and the second is not valid UTF-8. Neither may
    // change the text or drop its run.
    text->setString("Hello World!");
    text->setString("not \xff UTF-8");
    EXPECT_EQ(text->getString(), "Hello World!");
    EXPECT_THAT(text->getRuns(), SizeIs(1));
}

TEST_F(SmartTextTest, ColoursRunsByNameAndTheRestApart) {
    const auto text = show(kSquares);
    text->setTextColor(yellow);
    // With runs present, the unnamed colour reaches only the letters outside them.
    EXPECT_THAT(colorsOf(*text), ElementsAre(yellow, white, white, yellow, white, white));
    text->setTextColor("a", red);
    text->setTextColor("b", blue);
    // No run is called c, so this must change nothing.
    text->setTextColor("c", green);
    // Six squares fill 360 exactly and stay on one line, while the text is laid out anew and has
    // to keep its colours.
    text->setTextAreaSize({360, 72});
    EXPECT_THAT(colorsOf(*text), ElementsAre(yellow, red, red, yellow, blue, red));

    text->setString("■■");
    EXPECT_THAT(colorsOf(*text), Each(white));
    // Set while the text has no runs, this colour outlives the next setString and reaches the runs
    // too. That is why b, not named again, comes out green.
    text->setTextColor(green);
    text->setString(kSquares);
    text->setTextColor("a", red);
    EXPECT_THAT(colorsOf(*text), ElementsAre(green, red, red, green, green, red));

    text->setFontName(fonts::kSystem);
    text->setTextColor("b", blue);
    text->enableGlow(blue);
    EXPECT_THAT(colorsOf(*text), Each(green)) << "a system font has no single letters";
    EXPECT_EQ(text->getLabelEffectType(), LabelEffect::normal);
}

TEST_F(SmartTextTest, DrawsItsOutlineShadowAndGlowAroundTheLetters) {
    const auto text = show("■");
    text->setTextColor(green);
    // Measured before any effect is on, this is the yardstick for all later extents.
    const Rect ink = extentOf(&Color::g);
    const auto expectAround = [&](const Rect& found, float margin, Vec2 offset) {
        // An effect reaches out on both sides, so the margin counts twice.
        EXPECT_NEAR(found.size.width, ink.size.width + 2 * margin, 2);
        EXPECT_NEAR(found.size.height, ink.size.height + 2 * margin, 2);
        EXPECT_LT(found.center().distance(ink.center() + offset), 1.5);
    };

    text->enableOutline(red, 4);
    text->enableShadow(blue, {70, -20});
    // The outline of 4 adds 8 to each side length of the 60 by 72 letter. The shadow is cast by
    // the outlined letter and so has the same margin.
    EXPECT_EQ(text->getContentSize(), Size(68, 80));
    expectAround(extentOf(&Color::r), 4, {});
    expectAround(extentOf(&Color::b), 4, {70, -20});

    const auto letter = text->getLetter(0);
    letter->setPositionY(letter->getPositionY() + 100);
    expectAround(extentOf(&Color::g), 0, {0, 100});
    expectAround(extentOf(&Color::r), 4, {0, 100});
    // Without this letter object the text is measured at its laid-out place again, as the zero
    // offsets below expect.
    letter->removeFromParent();

    text->enableGlow(red);
    text->enableShadow(blue, {70, -20}, 6);
    // Glow takes the place of the outline and adds nothing to the content size.
    EXPECT_EQ(text->getContentSize(), Size(60, 72));
    expectAround(extentOf(&Color::r), 2, {});
    // Glow fades outwards: at half brightness it reaches 2 pixels, and at a brightness of 8 it
    // reaches 6.
    expectAround(extentOf(&Color::r, 8), 6, {});
    expectAround(extentOf(&Color::b, 8), 5, {70, -20});

    text->disableEffect(LabelEffect::shadow);
    EXPECT_TRUE(extentOf(&Color::b).empty());
    EXPECT_FALSE(extentOf(&Color::r).empty());
    text->disableEffect();
    EXPECT_TRUE(extentOf(&Color::r).empty());
}

TEST_F(SmartTextTest, WrapsInASizeOfItsOwnAndGrowsUnderTheFinger) {
    const auto text = show("■■■■");
    EXPECT_EQ(text->getContentSize(), Size(240, 72));
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize({130, 200});
    EXPECT_EQ(text->getAutoRenderSize(), Size(240, 72));
    // A width of 130 holds two squares of 60, so four squares make two lines, 120 by 144. They
    // start at the box's upper left corner: x is 320 - 65 = 255, and y is 500 + 100 - 144 = 456.
    EXPECT_EQ(stage.look().at(0).area, Rect(255, 456, 120, 144));

    text->setTouchEnabled(true);
    text->setTouchScaleChangeEnabled(true);
    Director::getInstance().touchBegan(kMiddle);
    // While touched, the text is drawn at one and a half times its size.
    EXPECT_EQ(stage.look().at(0).area.size, Size(180, 216));
    Director::getInstance().touchEnded(kMiddle);
    EXPECT_EQ(stage.look().at(0).area.size, Size(120, 144));
}

TEST_F(SmartTextTest, ComesFromTheFactoryAndItsCloneLooksTheSame) {
    EXPECT_EQ(WidgetFactory::getInstance().create("DullText"), nullptr);
    const auto text = std::dynamic_pointer_cast<SmartText>(WidgetFactory::getInstance().create("SmartText"));
    ASSERT_TRUE(stage.scene().add(text, kMiddle));
    EXPECT_EQ(text->getType(), SmartText::Type::system);
    text->setFontName("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc");
    EXPECT_EQ(text->getType(), SmartText::Type::ttf);
    text->setFontSize(30);
    text->setTextColor(orange);
    text->setString(kGreeting);
    text->setTextAreaSize({120, 200});
    text->setTextHorizontalAlignment(HAlign::right);
    text->setTextVerticalAlignment(VAlign::bottom);
    text->enableOutline(red, 2);
    text->enableShadow(blue, {5, 5}, 2);
    const Image original = stage.render();

    // The original has to leave first, or its pixels would hide a clone that draws nothing. The
    // clone is added without a position and must bring its own.
    text->removeFromParent();
    stage.scene().add(text->clone());
    EXPECT_TRUE(test::sees(stage, "Hello World!"));
    EXPECT_TRUE(stage.render().pixels == original.pixels);
    EXPECT_THAT(missing::names(), IsEmpty());
}

TEST_F(SmartTextTest, NoBytesBreakIt) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    const auto text = show("");
    text->enableOutline(red);
    for (int round = 0; round < 5000; ++round) {
        text->setString(test::mangled(kGreeting, {"{tag=\"", "\"}", "{/tag}", "{tag=\"a\"}", "\n", "暁", ""}, random));
        text->setTextColor(green);
        text->setTextColor("red", red);
        stage.look();
        stage.frames(1);
        // A whole opening mark is either taken out or turns the text into ERROR, and a refused
        // string leaves the earlier text, so none may ever show.
        ASSERT_THAT(text->getString(), Not(HasSubstr("{tag=\"")));
    }
}

}  // namespace
}  // namespace quorvane
