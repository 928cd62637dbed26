/*
 * Checks how buttons and sprites built from one picture react to touches, where they can be hit
 * and what they draw. The fixture writes the picture to a file, and its button listeners append
 * one letter per event to `events`, so a test reads the order and number of events as a string.
 * Tests drive touches through the stage or the director and compare that string, colours on the
 * stage or hit results.
 */
#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "kit/widgets/SmartButton.h"
#include "kit/widgets/SmartSprite.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace colors;

constexpr Vec2 kMiddle{200, 200};
/// The lower-left half of the picture, with an index to spare.
const Mesh kWedge{{{0, 0}, {100, 0}, {0, 100}}, {0, 1, 2, 1}};
// A picture of 100 by 100 centred on `kMiddle` starts at 150, so these are 20, 20 and 80, 80
// within it. The wedge holds points whose sum is up to 100: 40 is inside and 160 is not.
constexpr Vec2 kOnWedge{170, 170}, kBesideWedge{230, 230};

class HitTestedWidgets : public testing::Test {
protected:
    HitTestedWidgets() {
        Image redOverBlue(100, 100, blue);
        // Images count rows from the top, so red is the upper half on the stage and blue the
        // lower.
        redOverBlue.paste(Image(100, 50, red), 0, 0);
        FileUtils::getInstance().writeFile(file, redOverBlue.encodePng());
    }

    Handle<SmartButton> addButton() {
        auto button = stage.scene().add(SmartButton::create(file), kMiddle);
        button->addClickEventListener([this] { events += 'c'; });
        button->addLongPressEventOnceListener([this](Node&) { events += '1'; });
        button->addLongPressEventListener([this](Node&) { events += '.'; });
        return button;
    }

    test::Stage stage;
    Director& director = Director::getInstance();
    const std::string file = stage.directory() / "picture.png";
    std::string events;
};

TEST_F(HitTestedWidgets, ALongPressReportsOnceAndThenEveryFrame) {
    const auto button = addButton();
    // A hold of 0.9 seconds is still a plain click, and 1.1 is a long press. `std::exchange`
    // empties the record for the next step.
    stage.drag(kMiddle, kMiddle, 0.9f);
    stage.wait(1);
    EXPECT_EQ(std::exchange(events, ""), "c");

    stage.drag(kMiddle, kMiddle, 1.1f);
    stage.wait(1);
    // The range of dots leaves room for frame rounding. The click still comes last, on release.
    EXPECT_THAT(std::exchange(events, ""), testing::MatchesRegex("1\\.{4,5}c"));

    // With no delay the first frame reports the single event and the next two a dot each. Leaving
    // the button stops the dots, and letting go outside gives no click.
    button->setLongPressTriggerTime(0);
    director.touchBegan(kMiddle);
    stage.frames(3);
    director.touchMoved({0, 0});
    stage.frames(3);
    director.touchEnded({0, 0});
    EXPECT_EQ(std::exchange(events, ""), "1..");

    // This takes the place of the listener that wrote the 1. Disabling the button from inside it
    // must also stop the dots and the click.
    button->addLongPressEventOnceListener([](Node& self) { static_cast<SmartButton&>(self).setEnabled(false); });
    stage.drag(kMiddle, kMiddle, 1);
    EXPECT_EQ(events, "");
}

TEST_F(HitTestedWidgets, SmartScaleAddsTheZoomOnlyDuringAPress) {
    const auto button = addButton();
    button->setSmartScale(true);
    button->setScale(2);
    // Switching off and on again must not disturb the scale that was set.
    button->setEnabled(false);
    button->setEnabled(true);
    director.touchBegan(kMiddle);
    // 210 is 100 at a scale of 2.1, so the press adds 0.1 to the scale of 2.
    EXPECT_FLOAT_EQ(stage.look().at(0).area.size.width, 210);
    director.touchEnded(kMiddle);
    EXPECT_FLOAT_EQ(stage.look().at(0).area.size.width, 200);
}

TEST_F(HitTestedWidgets, AButtonKeepsThePolygonThatItsPictureHad) {
    const auto button = addButton();
    button->setPictures(Picture::load(file)->cutOut(kWedge));
    const auto clicks = [&](Vec2 point) {
        stage.tap(point);
        return std::exchange(events, "") == "c";
    };
    // Until transparency is ignored, the whole box takes clicks, cut-off corner included.
    EXPECT_TRUE(clicks(kBesideWedge));
    button->setIgnoreTransparent(true);
    // The polygon is taken when `setIgnoreTransparent` is called, so the wedge outlives this
    // change to a whole picture. Calling it again below picks up the new outline.
    button->loadTextures(file);
    EXPECT_TRUE(clicks(kOnWedge));
    EXPECT_FALSE(clicks(kBesideWedge));
    button->setIgnoreTransparent(true);
    EXPECT_TRUE(clicks(kBesideWedge));
}

TEST_F(HitTestedWidgets, ASpriteIsDrawnAndHitOnItsPolygon) {
    const auto sprite = SmartSprite::create({Picture::load(file), kWedge});
    // Not yet in a scene, the sprite is hit nowhere.
    EXPECT_FALSE(sprite->hitTest({0, 0}));
    // The parent's 150 and the sprite's 50 add up to 200, so the hit test has to work in the
    // stage's coordinates and not the parent's.
    stage.scene().add(Node::create(), {150, 0})->add(sprite, {50, 200});
    EXPECT_EQ(stage.colorAt(kOnWedge), blue);
    EXPECT_EQ(stage.colorAt({155, 230}), red);
    EXPECT_EQ(stage.colorAt(kBesideWedge), black);

    EXPECT_TRUE(sprite->hitTest(kBesideWedge));
    EXPECT_FALSE(sprite->hitTest({140, 200}));
    sprite->setIgnoreTransparent(true);
    EXPECT_TRUE(sprite->hitTest(kOnWedge));
    EXPECT_FALSE(sprite->hitTest(kBesideWedge));
    sprite->setRotation(180);
    // Half a turn about the centre carries 80, 80 to 20, 20 within the picture, which the wedge
    // holds.
    EXPECT_TRUE(sprite->transparentHitTest(kBesideWedge));
}

TEST_F(HitTestedWidgets, SpritesAreCutFromFilesAndTextures) {
    const auto texture = Picture::load(file)->texture();
    // The rectangle counts from the top, so 50 is where blue begins.
    stage.scene().add(SmartSprite::create(file, {0, 50, 20, 20}), {100, 100});
    EXPECT_EQ(stage.colorAt({100, 105}), blue);

    // The last argument marks a region stored on its side: it covers 40 across and 100 down in the
    // texture, and so takes in both colours, which then lie side by side.
    const auto stoodUp = stage.scene().add(SmartSprite::createWithTexture(texture, {0, 0, 100, 40}, true), kMiddle);
    EXPECT_EQ(stoodUp->getContentSize(), Size(100, 40));
    EXPECT_EQ(stage.colorAt({160, 200}), red);
    EXPECT_EQ(stage.colorAt({240, 200}), blue);

    EXPECT_EQ(SmartSprite::createWithTexture(texture)->getContentSize(), Size(100, 100));
    EXPECT_FALSE(SmartSprite::createWithTexture(nullptr) || SmartSprite::createWithSpriteFrame(nullptr) ||
                 SmartSprite::createWithSpriteFrameName("nowhere.png"));
}

TEST(Triangles, HoldTheirInsideInEitherWindingAndTheirEdgesInOne) {
    const Vec2 a{1, 1}, b{5, 1}, c{1, 5};
    for (const Vec2 edge : {Vec2(3, 1), Vec2(3, 3), Vec2(1, 3)}) EXPECT_TRUE(isPointInTriangle(edge, a, b, c));
    // The second mesh has an index past its three points, so that triangle must be passed over,
    // and its other one winds the opposite way.
    for (const Mesh& mesh : {Mesh{{a, b, c}, {0, 1, 2}}, Mesh{{a, b, c}, {0, 1, 7, 0, 2, 1}}}) {
        EXPECT_TRUE(mesh.contains({2, 2}));
        for (const Vec2 outside : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2), Vec2(4, 4)})
            EXPECT_FALSE(mesh.contains(outside));
    }
}

}  // namespace
}  // namespace quorvane
