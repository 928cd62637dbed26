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
        made->add(Sprite::createSolid(made->getContentSize(), color), made->getContentSize().center());
        return made;
    }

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
    stage.frames(1);
    const int nodes = Node::liveCount();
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
    EXPECT_NEAR(stage.colorAt({9, 9}).r, 128, 3);
    stage.wait(0.25f);
    EXPECT_LT(stage.colorAt({9, 9}).b, 3);
    stage.tap({100, 100});
    stage.wait(0.5f);
    EXPECT_EQ(stage.colorAt({9, 9}), colors::blue);
    stage.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("enter old", "enter new", "exit old", "touch new"));
}

TEST_F(Scenes, CapturesAreUprightAndAFailedWriteIsReported) {
    stage.scene().add(Sprite::createSolid({640, 100}, colors::green), {320, 50});
    stage.scene().add(Sprite::createSolid({640, 200}, colors::blue), {320, 600});
    stage.scene().add(Sprite::create(director.captureScene({640, 200})), {320, 600});
    EXPECT_EQ(stage.colorAt({5, 501}), colors::green);
    EXPECT_EQ(stage.colorAt({5, 699}), colors::black);

    std::vector<bool> results;
    const auto note = [&](bool succeeded, const std::string&) { results.push_back(succeeded); };
    director.captureScreen("shot.png", note);
    director.captureScreen("shot.png/below-a-file.png", note);
    stage.frames(1);
    EXPECT_THAT(results, ElementsAre(true, false));
    const auto written = Image::decode(FileUtils::getInstance().readText(stage.directory() / "shot.png"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->at(5, 1135), colors::green);
}

}  // namespace
}  // namespace engine
