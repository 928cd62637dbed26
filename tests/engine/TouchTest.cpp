/*
 * Sends taps, drags, cancelled touches and wheel turns to a stage and checks who hears them and
 * how far scrolling content moves. Controls write their names into a shared list of notes, and a
 * backdrop behind them writes its own when a touch gets past them, so an empty list means that
 * something took the touch without acting on it. Scrolling is measured by the view's content
 * offset after enough frames have passed for it to coast to rest. The wheel tests build on the
 * same fixture and add a tall view with a menu item inside.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Touches : public testing::Test {
protected:
    // Notes the touches that no control in front has taken. Its list must be set before the first
    // touch, because it is used without a check.
    struct Backdrop : Node {
        bool onTouchBegan(const Touch&) override {
            notes->emplace_back("backdrop");
            return true;
        }
        std::vector<std::string>* notes = nullptr;
    };

    Touches() {
        // The body runs after all members are set up, so the stage's directory and the path into
        // it are ready. The picture must exist before any test makes a control from it.
        FileUtils::getInstance().writeFile(square, Image(100, 100, colors::white).encodePng());
        const auto backdrop = stage.scene().add(std::make_shared<Backdrop>(), -1);
        backdrop->notes = &notes;
        backdrop->setTouchMode(TouchMode::observe);
    }

    Handle<MenuItemImage> item(const std::string& name, Vec2 position) {
        // The name is copied into the callback, which runs long after this call has returned.
        // Notes belong to the fixture, which outlives the tap.
        auto made = MenuItemImage::create(square, square, [this, name] { notes.push_back(name); });
        made->setPosition(position);
        return made;
    }

    /// Who hears a tap there.
    std::vector<std::string> tap(Vec2 point) {
        stage.tap(point);
        // Empties the list as it returns it, so that the next tap reports nothing but its own
        // notes.
        return std::exchange(notes, {});
    }

    test::Stage stage;
    // Built from the stage's directory, so it must stay declared after the stage.
    const std::string square = stage.directory() / "square.png";
    std::vector<std::string> notes;
};

TEST_F(Touches, GoToTheFrontmostControlThatIsShownAndEnabled) {
    // The button and the item are both 100 points square around (100, 100), reaching to 150, with
    // the button in front. So (140, 140) hits both and (160, 140) neither.
    const auto button = stage.scene().add(Button::create(square), {100, 100}, 2);
    button->addClickEventListener([&] { notes.emplace_back("button"); });
    const auto holder = stage.scene().add(Node::create(), 1);
    const auto menuItem = item("item", {100, 100});
    holder->add(Menu::create({menuItem}));

    EXPECT_THAT(tap({140, 140}), ElementsAre("button"));
    button->setEnabled(false);
    EXPECT_THAT(tap({140, 140}), ElementsAre("item"));
    EXPECT_THAT(tap({160, 140}), ElementsAre("backdrop"));
    // Doubled about the origin, the item covers 100 to 300, so (290, 290) hits it only if touches
    // follow the parent's scale.
    holder->setScale(2);
    EXPECT_THAT(tap({290, 290}), ElementsAre("item"));
    menuItem->setEnabled(false);
    EXPECT_THAT(tap({290, 290}), ElementsAre("backdrop"));
    menuItem->setEnabled(true);
    // The item itself is still shown and enabled, but a hidden ancestor takes it out of reach.
    holder->setVisible(false);
    EXPECT_THAT(tap({290, 290}), ElementsAre("backdrop"));
}

TEST_F(Touches, ATapIsDroppedWhenTheFingerLeavesOrTheControlGoes) {
    const auto menu = stage.scene().add(Menu::create({item("item", {100, 100})}));
    // The finger lifts far beyond the item's right edge at 150.
    stage.drag({100, 100}, {300, 100}, 0.1f);
    // The touch is sent in steps, so that the menu can be hidden, and later removed, between press
    // and release. Both releases are over the item's place and still must not activate it.
    Director::getInstance().touchBegan({100, 100});
    menu->setVisible(false);
    Director::getInstance().touchEnded({100, 100});
    menu->setVisible(true);
    Director::getInstance().touchBegan({100, 100});
    menu->removeFromParent();
    Director::getInstance().touchEnded({100, 100});
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Touches, AScrollViewClipsThemAndLetsThemByWhenDisabled) {
    // The view covers y from 100 to 400 and the item is centred on its upper edge. The item's half
    // at 380 can be tapped, while the half at 420 is cut off and the tap goes to the backdrop.
    const auto view = stage.scene().add(ScrollView::create({300, 300}), {0, 100});
    view->getContainer().add(Menu::create({item("item", {100, 300})}));

    EXPECT_THAT(tap({100, 380}), ElementsAre("item"));
    EXPECT_THAT(tap({100, 420}), ElementsAre("backdrop"));
    // Inside the view but beside the item: the view takes the touch itself, so not even the
    // backdrop hears it.
    EXPECT_THAT(tap({250, 200}), ElementsAre());
    view->setTouchEnabled(false);
    EXPECT_THAT(tap({100, 380}), ElementsAre("item"));
    EXPECT_THAT(tap({250, 200}), ElementsAre("backdrop"));
}

TEST_F(Touches, AFlickCoastsAndEndsWithinTheContent) {
    const auto view = stage.scene().add(ScrollView::create({300, 600}));
    view->setContainerSize({300, 3000});
    view->setDirection(ScrollView::Direction::vertical);

    // The finger also moves 50 points sideways, which a vertical view must ignore.
    stage.drag({100, 500}, {150, 380}, 0.1f);
    stage.wait(3);
    EXPECT_EQ(view->getContentOffset().x, 0);
    // The drag itself moves the content by -120 and the coasting adds 20 / 0.05 = 400 more, so it
    // rests near -520.
    EXPECT_NEAR(view->getContentOffset().y, -120 - 20 / 0.05, 25);

    for (const bool bounces : {true, false}) {
        view->setBounceable(bounces);
        view->setContentOffset({});
        // The content starts at its end, offset 0, and is pulled 200 points past it. A bouncing
        // view follows the finger and then springs back, the other does not move beyond 0 at all.
        stage.drag({100, 100}, {100, 300}, 0.2f);
        EXPECT_EQ(view->getContentOffset().y > 0, bounces);
        stage.wait(1);
        EXPECT_EQ(view->getContentOffset(), Vec2{});
    }
}

TEST_F(Touches, ACancelledTouchActivatesNothingAndLeavesNothingHeld) {
    const auto button = stage.scene().add(Button::create(square), {100, 100}, 2);
    button->addClickEventListener([&] { notes.emplace_back("button"); });
    stage.scene().add(Menu::create({item("item", {300, 100})}));
    const auto view = stage.scene().add(ScrollView::create({300, 600}), {0, 300});
    view->setContainerSize({300, 3000});
    view->setDirection(ScrollView::Direction::vertical);
    view->setContentOffset({0, -1000});

    Director& director = Director::getInstance();
    // The button, the menu item and the scroll view in turn.
    for (const Vec2 control : {Vec2{100, 100}, Vec2{300, 100}, Vec2{100, 700}}) {
        director.touchBegan(control);
        director.touchMoved(control + Vec2{0, 20});
        director.touchCancelled();
        // A release that comes after the cancel must find nothing to activate.
        director.touchEnded(control);
        stage.wait(1);
    }
    EXPECT_THAT(notes, ElementsAre());
    // The 20 points moved before the cancel stay, from -1000 to -980, and the second of waiting
    // adds no coasting.
    EXPECT_EQ(view->getContentOffset().y, -980) << "dragged, but not flicked on";
    // Both controls must still answer, which they would not if the cancelled touch had stayed with
    // them.
    EXPECT_THAT(tap({100, 100}), ElementsAre("button"));
    EXPECT_THAT(tap({300, 100}), ElementsAre("item"));
}

class Wheel : public Touches {
protected:
    Wheel() {
        // With 3000 points of content in a window of 600, an offset of -1000 leaves room to scroll
        // both ways. Bouncing is off so that the ends do not disturb the distances measured.
        view->setContainerSize({300, 3000});
        view->setDirection(ScrollView::Direction::vertical);
        view->setBounceable(false);
        view->setContentOffset({0, -1000});
        // On the stage the item is at 1300 - 1000 + the view's own 100 = 400, so (100, 400) points
        // at it until the content moves.
        view->getContainer().add(Menu::create({item("item", {100, 1300})}));
    }

    /// How far the content moved, once it has come to rest.
    float turn(Vec2 point, float notches) {
        const float before = view->getContentOffset().y;
        Director::getInstance().wheelTurned(point, notches);
        stage.wait(2);
        return view->getContentOffset().y - before;
    }

    /// How many frames pass until the content stands still.
    int framesToRest() {
        constexpr int kLongest = 600;
        int frames = 0;
        // Without bouncing the offset does not rise above 0, so the starting value of 1 differs
        // from it and at least one frame runs. Content already at rest therefore gives 1. The
        // limit ends the loop if the content never settles.
        for (float last = 1; view->getContentOffset().y != last && frames < kLongest; ++frames) {
            last = view->getContentOffset().y;
            stage.frames(1);
        }
        return frames;
    }

    // Set up after the base class, whose stage it needs, and before the constructor's body, which
    // uses it.
    const Handle<ScrollView> view = stage.scene().add(ScrollView::create({300, 600}), {0, 100});
};

TEST_F(Wheel, ANotchCoastsAsFarAsAShortDragTowardsWhatLiesAbove) {
    // A positive turn lowers the offset: the content moves down and shows what lies above.
    const float notch = turn({150, 400}, 1);
    EXPECT_LT(notch, -100);
    EXPECT_GT(notch, -150);
    EXPECT_NEAR(turn({150, 400}, -1), -notch, 1);
    EXPECT_NEAR(turn({100, 400}, 0.5f), notch / 2, 20) << "a touchpad turns it by parts of a notch";
    EXPECT_NEAR(turn({100, 400}, -0.5f), -notch / 2, 20);

    // Each notch adds to the speed that the last has left, rather than starting afresh.
    const float before = view->getContentOffset().y;
    std::vector<float> firstSteps;
    for (int i = 0; i < 3; ++i) {
        Director::getInstance().wheelTurned({150, 400}, 1);
        // Read after the turn and before the frame, so that the step holds only what the content
        // coasts in that one frame.
        const float turned = view->getContentOffset().y;
        stage.frames(1);
        firstSteps.push_back(view->getContentOffset().y - turned);
        stage.frames(4);
    }
    // The steps are negative, so a smaller value is a faster step. The notches come five frames
    // apart, while the content is still coasting.
    EXPECT_LT(firstSteps[2], firstSteps[1]);
    EXPECT_LT(firstSteps[1], firstSteps[0]);
    stage.wait(3);
    constexpr float kRounding = 0.01f;
    // Both sides are negative: three quick notches must go at least as far as three single ones.
    EXPECT_LE(view->getContentOffset().y - before, 3 * notch + kRounding);
}

TEST_F(Wheel, GoesAsFarInPartsOfANotchAsInWholeNotchesAndCoastsOnAfterTheLastPart) {
    constexpr Vec2 kOver{150, 400};
    constexpr Vec2 kStart{0, -1000};
    // A touchpad sends a turn in parts, each of them far less than a notch.
    struct Split {
        float notches;
        int parts, framesApart;
    };
    // Six notches in 60 parts, one each frame, is a long steady turn of a tenth of a notch at a
    // time. The loop below adds single notches, down to 20 parts of 0.05, three frames apart.
    std::vector<Split> splits{{6, 60, 1}};
    for (const int parts : {1, 2, 4, 8, 10, 20})
        for (const int framesApart : {1, 3}) splits.push_back({1, parts, framesApart});

    // The distance for each amount sent in one go. The keys are the same exact values that the
    // splits use, so looking them up by float finds them.
    std::map<float, float> whole;
    for (const float notches : {1.0f, 6.0f}) {
        view->setContentOffset(kStart);
        whole[notches] = turn(kOver, notches);
    }
    // The six notches get this same small allowance, not six times as much.
    const float tenthOfANotch = std::abs(whole[1]) / 10;
    for (const auto& [notches, parts, framesApart] : splits) {
        view->setContentOffset(kStart);
        for (int part = 0; part < parts; ++part) {
            Director::getInstance().wheelTurned(kOver, notches / static_cast<float>(parts));
            stage.frames(framesApart);
        }
        // Counted from the last part onwards: content that moved only while parts arrived would
        // stop within a few frames.
        const int coasting = framesToRest();
        const float moved = view->getContentOffset().y - kStart.y;
        EXPECT_NEAR(moved, whole[notches], tenthOfANotch) << notches << " in " << parts << ", " << framesApart;
        EXPECT_GT(coasting, 10) << notches << " in " << parts << ", " << framesApart << ": it stops with the last part";
    }
}

TEST_F(Wheel, ATurnDuringAFlickAddsToWhatIsLeftOfTheFlick) {
    constexpr Vec2 kStart{0, -1000};
    const auto flick = [&] {
        view->setContentOffset(kStart);
        stage.drag({150, 300}, {150, 180}, 0.1f);
    };
    // The flick and the notch are first measured alone, each from the same start. The notch is
    // then turned two frames into a new flick, and the distance must be their sum, to within a
    // fifth of a notch.
    flick();
    stage.wait(3);
    const float flicked = view->getContentOffset().y - kStart.y;
    view->setContentOffset(kStart);
    const float notch = turn({150, 400}, 1);

    flick();
    stage.frames(2);
    Director::getInstance().wheelTurned({150, 400}, 1);
    stage.wait(3);
    EXPECT_NEAR(view->getContentOffset().y - kStart.y, flicked + notch, std::abs(notch) / 5);
}

TEST_F(Wheel, HasNoSayWhileAFingerHoldsTheContent) {
    Director& director = Director::getInstance();
    director.touchBegan({150, 300});
    director.touchMoved({150, 250});
    const Vec2 held = view->getContentOffset();
    director.wheelTurned({150, 400}, 1);
    // These frames serve twice: the wheel could move the content during them, and they let the
    // finger rest so that its earlier move no longer counts as a flick.
    stage.frames(30);
    EXPECT_EQ(view->getContentOffset(), held);
    director.touchEnded({150, 250});
    stage.wait(2);
    // The ignored turn is not saved up for when the finger lifts, either.
    EXPECT_EQ(view->getContentOffset(), held) << "the finger rested before it lifted, so nothing coasts";
}

TEST_F(Wheel, GoesToTheViewUnderThePointerThroughItsControlsAndStopsAtItsEnds) {
    EXPECT_NE(turn({100, 400}, 1), 0) << "over the menu's item";
    // The notch moved the item down by over 100 points, and it reaches only 50 to each side. The
    // view takes the tap, so the backdrop is silent too.
    EXPECT_TRUE(tap({100, 400}).empty()) << "scrolled away from the item";
    EXPECT_EQ(turn({150, 50}, 1), 0) << "under the view";
    // Far more than the content has room for, so it must stop exactly at the end, and then at the
    // other one.
    turn({150, 400}, 100);
    EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
    turn({150, 400}, -100);
    EXPECT_EQ(view->getContentOffset(), Vec2{});

    view->setBounceable(true);
    EXPECT_EQ(turn({150, 400}, -3), 0) << "a bouncing view springs back";
    float furthest = 0;
    for (int notch = 0; notch < 20; ++notch) {
        Director::getInstance().wheelTurned({150, 400}, -1);
        // The offset is read before each frame runs, the first time straight after the turn. Six
        // frames pass between notches.
        for (int frame = 0; frame < 6; ++frame, stage.frames(1))
            furthest = std::max(furthest, view->getContentOffset().y);
    }
    EXPECT_LT(furthest, 100) << "slow notches against a bouncing end spring back in between, as flicks would";
    // Lets the last bounce settle, so that the turns below are measured from rest.
    stage.wait(1);

    view->setTouchEnabled(false);
    EXPECT_EQ(turn({150, 400}, 1), 0);
    view->setTouchEnabled(true);
    const auto cover = stage.scene().add(Button::create(square), {150, 400}, 5);
    // The button now covers 300 points each way around the pointer. Once it is disabled, the wheel
    // passes through it to the view.
    cover->setScale(3);
    EXPECT_EQ(turn({150, 400}, 1), 0) << "a control in front keeps the wheel from the view behind it";
    cover->setEnabled(false);
    EXPECT_NE(turn({150, 400}, 1), 0);
}

TEST_F(Wheel, TurnsASidewaysViewTowardsItsLeftEnd) {
    view->setDirection(ScrollView::Direction::horizontal);
    view->setContainerSize({3000, 600});
    view->setContentOffset({-1000, 0});
    Director::getInstance().wheelTurned({150, 400}, 1);
    stage.wait(2);
    // The same positive turn raises x, towards the left end at 0, by over 100 points, though it
    // lowers y in a vertical view.
    EXPECT_GT(view->getContentOffset().x, -900);
    EXPECT_EQ(view->getContentOffset().y, 0);
}

}  // namespace
}  // namespace engine
