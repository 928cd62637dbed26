/*
 * Checks how the director switches, covers, fades and captures scenes. The scenes note when they
 * are entered, left and touched in one shared list, so a test can compare the whole course of
 * events at once. Requests to replace, push or pop are followed by stage frames, in which the
 * switch shows. The capture tests paint known colours or pictures, take a still, show it in the
 * scene again and look at the pixels or at the sightings it carries.
 */
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Scenes : public testing::Test {
protected:
    struct Noting : Scene {
        Noting(const std::string& name, std::vector<std::string>& to) : Scene(name), notes(to) {
            // Claims touches for the whole scene, so a tap that reaches it leaves a note.
            setTouchMode(TouchMode::swallow);
        }
        void onEnter() override { notes.push_back("enter " + name()); }
        void onExit() override { notes.push_back("exit " + name()); }
        bool onTouchBegan(const Touch&) override {
            notes.push_back("touch " + name());
            return true;
        }
        std::vector<std::string>& notes;
    };

    Handle<Scene> scene(const std::string& name, Color color = colors::black) {
        auto made = std::make_shared<Noting>(name, notes);
        // A sprite fills the scene with one colour, so a pixel tells which scene is drawn. It also
        // makes two nodes of every scene.
        made->add(Sprite::createSolid(made->getContentSize(), color), made->getContentSize().center());
        return made;
    }

    // Declared before the stage and so destroyed after it, because the scenes keep a reference to
    // this list.
    std::vector<std::string> notes;
    test::Stage stage;
    Director& director = Director::getInstance();
};

TEST_F(Scenes, ACoveredSceneStandsStillAndIsNotTouched) {
    const auto below = scene("below");
    int ticks = 0;
    below->schedule("tick", 0.1f, [&](float) { ++ticks; });
    below->run(moveBy(1, {60, 0}));
    director.replaceScene(below);
    stage.wait(0.5f);
    director.pushScene(scene("above"));
    stage.wait(3);
    stage.tap({100, 100});
    // 0.5 s makes five ticks of 0.1 s and half of the 60 units. The 3 s under the other scene add
    // to neither.
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(below->getPositionX(), 30, 1e-3);

    director.popScene();
    stage.wait(0.5f);
    EXPECT_EQ(ticks, 10);
    EXPECT_THAT(notes,
                ElementsAre("enter below", "exit below", "enter above", "touch above", "exit above", "enter below"));
}

TEST_F(Scenes, APopAndAPushFromACallbackNeverEnterTheSceneBeneath) {
    director.replaceScene(scene("main"));
    director.pushScene(scene("victory"));
    // Both requests are settled in one frame, in which the top scene alone is entered; "main"
    // leaves no note.
    stage.frames(1);
    const int nodes = Node::liveCount();
    // The pop by itself would uncover "main". As the push comes from the same callback, "ending"
    // follows "victory" directly. The node count stays equal because "ending" brings as many nodes
    // as "victory" gives back.
    director.getRunningScene()->run(call([&] {
        director.popScene();
        director.pushScene(scene("ending"));
    }));
    stage.frames(2);
    EXPECT_THAT(notes, ElementsAre("enter victory", "exit victory", "enter ending"));
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Scenes, AFadePassesThroughBlackAndTakesNoTouches) {
    director.replaceScene(scene("old", colors::red));
    stage.frames(1);
    director.replaceScene(scene("new", colors::blue), 1);
    stage.wait(0.25f);
    // The first half of the fade darkens the old scene, so at a quarter red stands at half of 255,
    // about 128. At the middle the screen is black, and from there the new scene brightens.
    EXPECT_NEAR(stage.colorAt({9, 9}).r, 128, 3);
    stage.wait(0.25f);
    EXPECT_LT(stage.colorAt({9, 9}).b, 3);
    stage.tap({100, 100});
    stage.wait(0.5f);
    EXPECT_EQ(stage.colorAt({9, 9}), colors::blue);
    stage.tap({100, 100});
    // In a fade the new scene is entered before the old one is left, the reverse of a plain
    // switch. The tap at the middle left no note.
    EXPECT_THAT(notes, ElementsAre("enter old", "enter new", "exit old", "touch new"));
}

TEST_F(Scenes, CapturesAreUprightAndAFailedWriteIsReported) {
    stage.scene().add(Sprite::createSolid({640, 100}, colors::green), {320, 50});
    stage.scene().add(Sprite::createSolid({640, 200}, colors::blue), {320, 600});
    // The capture holds the lowest 200 units, green up to 100 and black above. Shown about y = 600
    // it covers 500 to 700, so green belongs at 501 and black at 699; upside down they would
    // change places. The blue below would show if the still were not opaque.
    stage.scene().add(Sprite::create(director.captureScene({640, 200})), {320, 600});
    EXPECT_EQ(stage.colorAt({5, 501}), colors::green);
    EXPECT_EQ(stage.colorAt({5, 699}), colors::black);

    std::vector<bool> results;
    const auto note = [&](bool succeeded, const std::string&) { results.push_back(succeeded); };
    director.captureScreen("shot.png", note);
    // shot.png is a file by now, so nothing can be written below it.
    director.captureScreen("shot.png/below-a-file.png", note);
    stage.frames(1);
    EXPECT_THAT(results, ElementsAre(true, false));
    const auto written = Image::decode(FileUtils::getInstance().readText(stage.directory() / "shot.png"));
    ASSERT_TRUE(written);
    // Image rows count from the top, so a high row is at the bottom of the screen, where the green
    // strip lies.
    EXPECT_EQ(written->at(5, 1135), colors::green);
}

TEST_F(Scenes, AStillShowsWhatItsSceneHeldWhereTheStillShowsIt) {
    director.setCapturesKeepSightings(true);
    stage.scene().add(Sprite::create("UI/btn_close.png"), {100, 50});
    // The capture ends at y = 300, so this button, centred 10 below that, is cut at its top.
    stage.scene().add(Sprite::create("UI/btn_close.png"), {100, 290});
    const auto still = director.captureScene({640, 300});
    // With the buttons themselves gone, what is still sighted comes from the still.
    stage.scene().removeAllChildren();
    const auto shown = stage.scene().add(Sprite::create(still), {320, 600});
    shown->setScale(0.5f);  // 320 x 150 about (320, 600): the capture's (0, 0) lands at (160, 525)

    std::vector<Sighting> held;
    for (const Sighting& seen : stage.look())
        if (seen.inStill) held.push_back(seen);
    ASSERT_EQ(held.size(), 2u);
    const Size button = Picture::load("UI/btn_close.png")->size();
    // At half scale (100, 50) becomes (50, 25), counted from the still's corner at (160, 525).
    EXPECT_FLOAT_EQ(held[0].area.center().x, 160 + 50);
    EXPECT_FLOAT_EQ(held[0].area.center().y, 525 + 25);
    EXPECT_FLOAT_EQ(held[0].area.size.width, button.width / 2);
    EXPECT_FALSE(held[0].clipped);
    // Cut by the capture's top edge then, and so cut by the still's now.
    ASSERT_TRUE(held[1].clipped);
    EXPECT_FLOAT_EQ(held[1].clipped->origin.y + held[1].clipped->size.height, 525 + 150);
    // The director is shared by the whole process, so the setting is put back for the tests that
    // follow.
    director.setCapturesKeepSightings(false);
}

}  // namespace
}  // namespace engine
