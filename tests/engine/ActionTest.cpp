/*
 * Drives actions on scene nodes through a test stage that moves time on in frames of 1/60 s, and
 * checks which steps ran and where the nodes ended up. Callbacks made by the fixture append to a
 * shared list, so the order of its entries is the order in which the steps ran. The tests run an
 * action first, then move the stage on by frames or seconds, and read the node or the list last.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Actions : public testing::Test {
protected:
    // The action captures the fixture, so it writes to the same list whichever node runs it.
    Action note(const std::string& what) {
        return call([this, what] { notes.push_back(what); });
    }

    test::Stage stage;
    Handle<Node> node = stage.scene().add(Node::create());
    std::vector<std::string> notes;
};

TEST_F(Actions, AChainOfTenthsFiresEverySixthFrame) {
    int frame = 0;
    std::vector<int> gaps;
    // Starts the next delay from within the last one's callback. If rounding piled up from link to
    // link, some of the 1000 gaps in 6000 frames could be 5 or 7 instead of 6.
    std::function<void()> tick = [&] {
        gaps.push_back(std::exchange(frame, 0));
        node->run(after(0.1f, tick));
    };
    node->run(after(0.1f, tick));
    for (int i = 0; i < 6000; ++i) {
        ++frame;
        stage.frames(1);
    }
    EXPECT_EQ(gaps, std::vector(1000, 6));
}

TEST_F(Actions, ALongFrameRunsEveryStepThatItCovers) {
    // The steps before the long delay take 0.001 + 2 x 0.001 + 0.002 = 0.005 s, less than one
    // frame, so they all finish in it and just "late" is held back.
    node->run(sequence(note("a"), moveBy(0.001f, {5, 0}), repeat(sequence(delay(0.001f), note("b")), 2),
                       spawn(note("c"), fadeOut(0.002f)), delay(1), note("late")));
    stage.frames(1);
    EXPECT_THAT(notes, ElementsAre("a", "b", "b", "c"));
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Actions, OneActionRunsManyTimesOnManyNodes) {
    const Action step = sequence(moveBy(0.5f, {10, 0}), note("done"));
    const auto other = stage.scene().add(Node::create(), {100, 0});
    // The node's first run lasts from 0 to 0.5 s and its second from 0.25 to 0.75 s. Where they
    // overlap, their moves add up, hence 10 + 10 = 20. This needs every run to keep its progress
    // apart from the shared action.
    node->run(step);
    stage.wait(0.25f);
    other->run(step);
    node->run(step);
    stage.wait(0.5f);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    EXPECT_NEAR(other->getPositionX(), 110, 1e-3);
    EXPECT_EQ(notes.size(), 3);
    EXPECT_FALSE(node->hasRunningActions());
}

TEST_F(Actions, EasingsBendTheWayButNotTheEnds) {
    const Action move = moveTo(1, {100, 0});
    // At a quarter of the time, easeIn with rate 2 gives 0.25 x 0.25 = 0.0625, so x is 6.25, and
    // easeOut gives the square root, 0.5, so x is 50. easeBackIn first swings below the start. In
    // the last row the shorter delay leaves the spawn as long as its longest part, 1 s.
    const std::vector<std::pair<Action, float>> atAQuarter{
        {easeIn(move, 2), 6.25f},         {easeOut(move, 2), 50},
        {easeInOut(move, 3), 6.25f},      {easeSineIn(move), 7.61f},
        {easeSineOut(move), 38.27f},      {easeSineInOut(move), 14.64f},
        {easeExponentialIn(move), 0.55f}, {easeExponentialOut(move), 82.32f},
        {easeBackIn(move), -6.41f},       {easeExponentialInOut(move), 1.56f},
        {easeBackOut(move), 81.74f},      {easeIn(spawn(move, delay(0.5f)), 2), 6.25f},
    };
    for (const auto& [action, x] : atAQuarter) {
        // moveTo starts from where the node stands, so the node returns to the origin before the
        // next easing.
        node->setPosition({});
        node->run(action);
        stage.wait(0.25f);
        EXPECT_NEAR(node->getPositionX(), x, 0.01);
        stage.wait(0.75f);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, ACallbackMayRemoveItsNodeOrItsParentAndNothingFollows) {
    for (const bool parentToo : {false, true}) {
        const int nodesBefore = Node::liveCount();
        Node* parent = stage.scene().add(Node::create()).get();
        Node* child = parent->add(Node::create()).get();
        // The callback holds plain pointers that keep neither node alive, so the removal may free
        // the node whose action is just being stepped.
        child->run(spawn(sequence(call([=] { (parentToo ? parent : child)->removeFromParent(); }), note("next")),
                         note("beside")));
        child->run(note("later"));
        child->scheduleOnce("timer", 0, [&] { notes.emplace_back("timer"); });
        stage.frames(2);
        EXPECT_THAT(notes, ElementsAre());
        // Removing the parent frees both nodes; removing the child leaves the parent, one more
        // than before.
        EXPECT_EQ(Node::liveCount(), nodesBefore + (parentToo ? 0 : 1));
    }
}

TEST_F(Actions, PausingHoldsThemAndATagStopsOnlyItsOwn) {
    node->run(sequence(delay(0.1f), note("kept")));
    node->run(sequence(delay(0.1f), note("stopped")), 7);
    node->pause();
    stage.wait(1);
    node->stopActions(7);
    node->resume();
    // Paused time does not count. A delay of 0.1 s is six frames, so five after the resume are too
    // few.
    stage.frames(5);
    EXPECT_THAT(notes, ElementsAre());
    stage.frames(1);
    EXPECT_THAT(notes, ElementsAre("kept"));
}

TEST_F(Actions, AnAnimationShowsEachFrameForItsTime) {
    const auto picture = [](const char* name) { return Picture::fromImage(Image(1, 1, colors::white), name); };
    const auto sprite = stage.scene().add(Sprite::create(picture("s")));
    const auto film = [&](const Action& action) {
        std::string shown;
        sprite->run(action);
        for (int i = 0; i < 8; ++i) {
            stage.frames(1);
            shown += sprite->getPicture()->path();
        }
        sprite->stopAllActions();
        return shown;
    };
    // The picture is read after a frame has passed, so "a" is seen at 1/60 and 2/60 s, and "b"
    // from 3/60 s for three frames. At 0.1 s the flag brings back "s"; without it "b" stays.
    EXPECT_EQ(film(animate({{picture("a"), picture("b")}, 0.05f, true})), "aabbbsss");
    EXPECT_EQ(film(animate({{picture("a"), picture("b")}, 0.05f})), "aabbbbbb");
    EXPECT_EQ(film(repeatForever(animate({{picture("a"), picture("b")}, 0.05f}))), "aabbbaaa");
}

}  // namespace
}  // namespace engine
