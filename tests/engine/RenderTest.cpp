/*
 * Draws small scenes on a test stage and checks the result by the colour of single points. Most
 * scenes are built from one picture whose four quarters differ in colour, so one look around a
 * point tells which part was drawn, which way round and what was clipped. Pictures that must come
 * from a file are first written into the stage's own directory and then loaded by path or name.
 * The last test draws to a renderer of another size and counts pixels along a row instead.
 */
#include <gmock/gmock.h>

#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PictureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/DigitLabel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "support/Stage.h"

namespace engine {
namespace {

using namespace colors;

/// Red and green above, blue and white below, each quarter 20 pixels square.
Image quarters() {
    // The white fill is the lower right quarter, so only three quarters are pasted.
    Image image(40, 40, white);
    image.paste(Image(20, 20, red), 0, 0);
    image.paste(Image(20, 20, green), 20, 0);
    image.paste(Image(20, 20, blue), 0, 20);
    return image;
}

class Rendering : public testing::Test {
protected:
    /// The four quarters around a point, in the same order.
    std::vector<Color> around(Vec2 p) {
        // Stage points have y growing upwards, so +10 is the upper row, while image rows count
        // from the top. For a 40-point picture centred on the point, 10 points out is the middle
        // of each quarter, well away from blended edges.
        return {stage.colorAt(p + Vec2(-10, 10)), stage.colorAt(p + Vec2(10, 10)), stage.colorAt(p + Vec2(-10, -10)),
                stage.colorAt(p + Vec2(10, -10))};
    }

    std::string write(const std::string& name, std::string_view bytes) {
        std::string path = stage.directory() / name;
        FileUtils::getInstance().writeFile(path, bytes);
        return path;
    }

    test::Stage stage;
    // Refers into the stage, so it must be declared after it.
    Scene& scene = stage.scene();
};

TEST_F(Rendering, SpritesAreMirroredAndTurnedAboutTheirAnchor) {
    const auto sprite = scene.add(Sprite::create(Picture::fromImage(quarters(), "q")), {100, 100});
    // Each list reads upper left, upper right, lower left, lower right. A turn of 90 is clockwise:
    // blue moves from lower left to upper left. The last case fixes the order of the two steps:
    // mirroring first gives green, red, white, blue, and turning that gives white, green, blue,
    // red. Turning first would give red, blue, green, white.
    const std::vector<std::tuple<Vec2, float, std::vector<Color>>> cases{
        {{1, 1}, 0, {red, green, blue, white}},   {{-1, 1}, 0, {green, red, white, blue}},
        {{1, -1}, 0, {blue, white, red, green}},  {{1, 1}, 90, {blue, red, white, green}},
        {{-1, 1}, 90, {white, green, blue, red}},
    };
    for (const auto& [scale, angle, expected] : cases) {
        sprite->setScale(scale.x, scale.y);
        sprite->setRotation(angle);
        EXPECT_EQ(around({100, 100}), expected) << scale.x << " " << scale.y << " " << angle;
    }
}

TEST_F(Rendering, ChildrenStandOnTheParentsCornerInOrderOfZThenOfAdding) {
    // The parent is centred on (200, 200), so its lower left corner, the origin for its children,
    // is at (150, 150). The red child is centred there with a negative z: it shows at (145, 145),
    // outside the parent, and is hidden behind it at (155, 155).
    const auto parent = scene.add(Sprite::createSolid({100, 100}, white), {200, 200});
    parent->add(Sprite::createSolid({20, 20}, red), {0, 0}, -1);
    const auto first = parent->add(Sprite::createSolid({20, 20}, green), {50, 50}, 5);
    parent->add(Sprite::createSolid({20, 20}, blue), {50, 50}, 5);
    EXPECT_EQ(stage.colorAt({145, 145}), red);
    EXPECT_EQ(stage.colorAt({155, 155}), white);
    EXPECT_EQ(stage.colorAt({200, 200}), blue);
    first->setZOrder(6);
    EXPECT_EQ(stage.colorAt({200, 200}), green);

    // Without cascading, opacity 0 hides the parent alone and its children stay visible. With
    // cascading they vanish too and leave the black stage.
    parent->setOpacity(0);
    EXPECT_EQ(stage.colorAt({200, 200}), green);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(stage.colorAt({200, 200}), black);
}

TEST_F(Rendering, ScrollViewsBarsAndDigitsShowOnlyTheirPart) {
    const std::string file = write("quarters.png", quarters().encodePng());
    // The view covers (0, 0) to (100, 100) and the sprite is centred on its upper right corner, so
    // just the lower left quarter, blue, falls inside.
    scene.add(ScrollView::create({100, 100}))->getContainer().add(Sprite::create(file), {100, 100});
    EXPECT_EQ(around({100, 100}), (std::vector{black, black, blue, black}));

    scene.add(ProgressBar::create(file), {200, 100})->setPercentage(50);
    EXPECT_EQ(around({200, 100}), (std::vector{red, black, blue, black}));

    // The picture holds two 20-pixel cells in a row, counted from '0': red, green, blue, white. So
    // '2' is blue, '1' green and '3' white, while '9' lies beyond the last cell and leaves its
    // place empty.
    scene.add(DigitLabel::create("29", file, {20, 20}, '0'), {300, 110});
    scene.add(DigitLabel::create("13", file, {20, 20}, '0'), {300, 90});
    EXPECT_EQ(around({300, 100}), (std::vector{blue, black, green, white}));
}

TEST_F(Rendering, AtlasesAndSheetsStandInForThePicturesTheyHold) {
    write("atlas/page.png", quarters().encodePng());
    // The rectangle is the page's green quarter. At 2 points per pixel its 20 pixels make a
    // content size of 40.
    write("atlas/index.json", R"({"pointsPerPixel": 2, "pages": {"atlas/page.png": {"packed.png": [20, 0, 20, 20]}}})");
    // A loose file of the same name in yellow: seeing green shows that the atlas wins over it.
    write("packed.png", Image(40, 40, yellow).encodePng());
    write("sheet.png", quarters().encodePng());
    // The frame starts 20 pixels down from the top, which is the blue quarter.
    write("sheet.plist",
          "<plist><dict><key>frames</key><dict><key>framed.png</key><dict><key>frame</key>"
          "<string>{{0,20},{20,20}}</string></dict></dict></dict></plist>");
    FileUtils::getInstance().addSearchPath(stage.directory(), true);
    EXPECT_TRUE(PictureCache::getInstance().addSheet("sheet.plist"));

    EXPECT_EQ(scene.add(Sprite::create("packed.png"), {100, 100})->getContentSize(), Size(40, 40));
    scene.add(Sprite::create("framed.png"), {200, 100});
    EXPECT_EQ(stage.colorAt({100, 100}), green);
    EXPECT_EQ(stage.colorAt({200, 100}), blue);
}

TEST_F(Rendering, MissingAndBrokenPicturesAreReportedAndDrawNothing) {
    // The signature and header of a PNG take 33 bytes, so 50 bytes still tell the picture's size
    // but not all of its pixels.
    const std::string cut = write("cut.png", quarters().encodePng().substr(0, 50));
    const std::string junk = write("junk.png", "not a picture");
    for (const std::string& path : {cut, junk, std::string("absent.png")}) scene.add(Sprite::create(path), {100, 100});
    EXPECT_EQ(stage.colorAt({100, 100}), black);
    EXPECT_THAT(missing::names(), testing::UnorderedElementsAre(cut, junk, "absent.png"));
}

TEST_F(Rendering, AnUnevenScaleBlendsNoMoreThanOnePixelAtAnEdge) {
    // The scale is 1080 / 640 = 1.6875, so the edges at 50 and 151 points land at pixels 84.375
    // and 254.8125, both inside a pixel. One blended pixel at each edge is the most allowed, and
    // about 170 must be lit.
    scene.add(Sprite::createSolid({101, 1136}, white), {100.5f, 568});
    DrawList list;
    Director::getInstance().draw(list);
    const Image image = SdlRenderer::inMemory()->capture(list, 1080, 1917);
    int grey = 0, lit = 0;
    for (int x = 0; x < image.width; ++x) {
        const int level = image.at(x, 900).r;
        grey += level > 2 && level < 253;
        lit += level >= 128;
    }
    EXPECT_LE(grey, 2);
    EXPECT_NEAR(lit, 101 * 1080 / 640.0, 1);
}

}  // namespace
}  // namespace engine
