/*
 * Plays touches against one floor on a test stage and judges it by the pictures in sight, the
 * fields of the shared `Game` and the floor's own answers. A test sets the game's fields, builds
 * the floor, sends touches through the fixture's helpers and waits for the menu to finish its
 * slide before it looks. Where a test changes the game's state after building, it calls
 * `buildForward` or `disableCategory` before it checks the floor.
 */
#include "floors/Floor.h"

#include <gtest/gtest.h>

#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "engine/scene/Scene.h"
#include "floors/Level10.h"
#include "support/Sight.h"

namespace quorvane {
namespace {

using namespace engine;

/// One floor, on a field that is scrolled to show it.
class FloorTest : public testing::Test {
protected:
    FloorTest() {
        AudioManager::getInstance().loadConfigFile("config/config_sound.json");
        game.applyLanguage();
    }

    // Scrolls first, so that the floor is set up on a field already in place. The level passed on
    // is one above the floor's own number.
    void build(int number) {
        scrollTo(number);
        floor.init(*field, number);
        floor.setVisableByEnableLevel(number + 1);
        floor.setTouchEnable(true);
    }

    // Keeps `offsetY` and the field's position in step, since the touch handlers are handed the
    // same scroll that the field shows. Floor 2 gives an offset of -500 and a field at -445.
    void scrollTo(int number) {
        offsetY = -250.0f * number;
        field->setPositionY(55 + offsetY);
    }

    /// A touch that goes down at `from` and through each of the offsets, then time for a slide.
    void touch(Vec2 from, std::initializer_list<Vec2> path = {}) {
        Touch finger{from};
        floor.onTouchBegan(finger, offsetY);
        for (const Vec2 offset : path) {
            // Offsets count from where the finger went down, not from the step before, so a path
            // that ends in {0, 0} returns to its start.
            finger.location = from + offset;
            floor.onTouchMoved(finger, offsetY);
        }
        floor.onTouchEnded(finger, offsetY);
        // A slide is still under way after 0.2 seconds and done after 0.6, so a look taken sooner
        // could find the tab between its ends.
        stage.wait(0.6f);
    }

    /// A touch that goes down at `from`, moves by `offset` and is cancelled, then time for a slide.
    void cancelled(Vec2 from, Vec2 offset = {}) {
        Touch finger{from};
        floor.onTouchBegan(finger, offsetY);
        finger.location = from + offset;
        floor.onTouchMoved(finger, offsetY);
        floor.onTouchCancelled(finger, offsetY);
        stage.wait(0.6f);
    }

    // Gives the centre of the first picture of that name in sight. A missing picture fails the
    // test without stopping it, and the touch that follows then lands at the origin.
    Vec2 at(const std::string& name) {
        for (const Sighting& sighting : stage.look()) {
            if (sighting.name == name) return sighting.area.center();
        }
        ADD_FAILURE() << name << " is not on the screen";
        return {};
    }

    bool sees(const std::string& name) { return test::sees(stage, name); }
    bool isOpen() { return sees("UI/btn_return.png"); }
    // The tab wears another picture when the menu is open, so its place has to be looked up afresh
    // after each change.
    Vec2 tab() { return at(isOpen() ? "UI/btn_return.png" : "UI/btn_open.png"); }

    // The order of these members matters: `field` needs the stage's scene, and destruction runs
    // backwards, so the floor goes before the node it was built on, and that before the stage.
    test::Stage stage;
    Game& game = Game::getInstance();
    Handle<Node> field = stage.scene().add(Node::create());
    Floor floor;
    float offsetY = 0;
};

TEST_F(FloorTest, TheMenuFollowsTapsAndDrags) {
    struct Gesture {
        bool startsOpen;
        // Where the finger goes down, as a horizontal distance from the tab's centre. `moved` then
        // counts from that point.
        float fromTab;
        Vec2 moved;
        bool endsOpen;
    };
    build(2);
    // The tab travels from 610 to 30, so halfway is 290. Out of the band, a pull of 300 passes
    // that and opens the menu, while 280 falls short and it slides back. Within the band the
    // direction decides, and 100 is enough.
    for (const Gesture& g : std::initializer_list<Gesture>{
             {false, 0, {0, 0}, true},
             {true, 0, {0, 0}, false},
             {false, -100, {0, 0}, false},  // beside the tab
             {false, 0, {-100, 0}, true},
             {true, 300, {0, 0}, true},  // a tap on the panel
             {true, 300, {200, 0}, false},
             {true, 300, {200, 150}, true},  // out of the tab's band, the nearer end wins
             {false, 0, {-300, 150}, true},
             {false, 0, {-280, 150}, false},
         }) {
        // The argument is the reverse of the state wanted: true slides the menu shut and false
        // slides it open.
        floor.setEnableMenu(!g.startsOpen);
        stage.wait(0.6f);
        touch(tab() + Vec2(g.fromTab, 0), {g.moved});
        EXPECT_EQ(isOpen(), g.endsOpen) << g.fromTab << " by " << g.moved.x << ", " << g.moved.y;
        EXPECT_EQ(tab().x, g.endsOpen ? 30 : 610);
    }
}

TEST_F(FloorTest, ACancelledTouchLeavesTheMenuAsItWasAndHoldsNothing) {
    build(2);
    for (const bool startsOpen : {false, true}) {
        floor.setEnableMenu(!startsOpen);
        stage.wait(0.6f);
        // Had these touches ended normally, the first would have been a tap that toggles the menu,
        // and the second a drag that opens it from shut.
        for (const Vec2 moved : {Vec2{0, 0}, Vec2{-200, 0}, Vec2{200, 150}}) {
            cancelled(tab(), moved);
            EXPECT_EQ(isOpen(), startsOpen) << moved.x << ", " << moved.y;
            EXPECT_EQ(tab().x, startsOpen ? 30 : 610);
        }
        // With the tab still held, this would have been a drag of 300 to the left.
        cancelled(tab());
        // For the shut menu this lands at 310, clear of the tab at 610, so a menu that has let go
        // ignores it.
        touch(tab() + Vec2(-300, 0));
        EXPECT_EQ(isOpen(), startsOpen);
    }

    // The flag in `Game` and the call on the floor go together: the test sets the flag first and
    // then tells the floor.
    game.categoryDisabled[2] = true;
    floor.disableCategory(true);
    stage.wait(0.6f);
    cancelled(at("UI/bg_dameged.png"));
    touch(at("UI/bg_dameged.png") + Vec2(-250, 0));
    EXPECT_EQ(game.popupRequest, Game::kNoPopup) << "the plate let go with the cancel";
}

TEST_F(FloorTest, AMenuRestsShutOnlyOnceItStandsShutBeyondTheEdge) {
    // The main scene leaves a menu at rest shut out of what stands over the field, so it must be beyond the edge.
    const auto restsShut = [&](bool expected, const char* when) {
        EXPECT_EQ(floor.drawer().isAtRestShut(), expected) << when;
        if (expected) {
            // At rest shut, the whole cover box must lie at or past the right edge, so its left
            // side is what is measured.
            EXPECT_GE(floor.drawer().coverBox().left(), Game::SCREEN_SIZE.width) << when;
        }
    };
    build(2);
    restsShut(true, "as built");

    Touch finger{tab()};
    floor.onTouchBegan(finger, offsetY);
    finger.location += Vec2(-100, 0);
    floor.onTouchMoved(finger, offsetY);
    // The finger is still down here, so a menu that is being held does not count as resting, even
    // before any slide begins.
    restsShut(false, "pulled by the finger");
    floor.onTouchEnded(finger, offsetY);
    stage.wait(0.6f);
    restsShut(false, "open");

    floor.setEnableMenu(true);
    // The two waits add up to the 0.6 seconds of a slide: the first stops midway and the second
    // sees it through.
    stage.wait(0.2f);
    restsShut(false, "sliding shut");
    stage.wait(0.4f);
    restsShut(true, "slid shut");

    // The cancel without any movement is held to the same rule: the menu counts as moving for a
    // while before it is at rest again.
    for (const Vec2 moved : {Vec2{-200, 0}, Vec2{0, 0}}) {
        finger = Touch{tab()};
        floor.onTouchBegan(finger, offsetY);
        finger.location += moved;
        floor.onTouchMoved(finger, offsetY);
        floor.onTouchCancelled(finger, offsetY);
        stage.wait(0.2f);
        restsShut(false, "sliding back after a cancel");
        stage.wait(0.4f);
        restsShut(true, "back after a cancel");
    }

    game.categoryDisabled[2] = true;
    floor.disableCategory(true);
    stage.wait(0.6f);
    restsShut(true, "held shut by the damage");
}

TEST_F(FloorTest, ItemsUnlockWithUnitsAndTellTheShopTheirState) {
    // At level 19 the first item still shows its locked picture. Tapping it opens the shop for
    // floor 3 all the same, but marks the item as not available.
    game.jobLevel[3] = 19;
    build(3);
    floor.getAttackBySecond();
    touch(tab());
    test::tapOn(stage, "UI/menu_item/item_rock_03_01.png");
    EXPECT_EQ(game.popupRequest, 3);
    EXPECT_FALSE(game.selectedItemAvailable);

    game.jobLevel[3] = 50;
    // Items count from 0 here and from 1 in the picture names and shop tabs, so index 1 is
    // `item_03_02` and tab 2.
    game.itemUnlocked[Game::itemIndex(3, 1)] = true;
    floor.buildForward();
    // Level 50 times the second item's 440 per level makes 22'000, which the floor also writes out
    // with a comma.
    EXPECT_EQ(floor.getAttackBySecond(), 22'000);
    EXPECT_TRUE(sees("22,000"));
    EXPECT_EQ(floor.getEnableForward(), 24);
    test::tapOn(stage, "UI/menu_item/item_03_02.png");
    EXPECT_EQ(game.selectedItemTab, 2);
    EXPECT_TRUE(game.selectedItemAvailable && game.selectedItemOwned);

    // Cleared first, because the tap above has set a request that would hide whether the next taps
    // do anything.
    game.popupRequest = Game::kNoPopup;
    floor.setTouchEnable(false);
    test::tapOn(stage, "UI/menu_item/item_03_02.png");
    test::tapOn(stage, "UI/btn_add.png");
    EXPECT_EQ(game.popupRequest, Game::kNoPopup);
}

TEST_F(FloorTest, DamageShutsTheFloorUntilItIsRepaired) {
    game.jobLevel[2] = 10;
    game.coins = 50'000;
    build(2);
    touch(tab());
    game.categoryDisabled[2] = true;
    floor.disableCategory(true);
    // Reporting the damage twice must leave the cost as it was: 300, the 0.6% share of 50'000
    // coins, although the floor's attack now reads 0.
    floor.disableCategory(true);
    stage.wait(0.6f);
    EXPECT_EQ(floor.getAttackBySecond(), 0);
    EXPECT_EQ(floor.getEnableForward(), 0);
    EXPECT_EQ(DataManager::getInstance().loadCounter(keys::repairCost(2)), 300);
    EXPECT_FALSE(sees("UI/menu_job_base02.png") || sees("UI/btn_open.png"));

    // The furthest point counts, not the last: 25 away and back again is a scroll, while the 19
    // below still passes as a tap.
    touch(at("UI/bg_dameged.png"), {{0, -25}, {0, 0}});
    EXPECT_EQ(game.popupRequest, Game::kNoPopup) << "that was a scroll";
    touch(at("UI/bg_dameged.png"), {{0, 19}});
    EXPECT_EQ(game.popupRequest, 2);

    // A repair is the reverse of the damage: the flag is cleared and `buildForward` brings back
    // the attack, the units and the tab.
    game.categoryDisabled[2] = false;
    floor.buildForward();
    EXPECT_EQ(floor.getAttackBySecond(), 50);
    EXPECT_EQ(floor.getEnableForward(), 10);
    EXPECT_TRUE(sees("UI/btn_open.png"));
    EXPECT_FALSE(sees("UI/bg_dameged.png"));
}

TEST_F(FloorTest, TheTutorialHoldsTheFirstMenuOpenAndItsButtonLive) {
    game.tutorialStatus = tutorial::kFirstHire;
    game.tutorialHintStep = 2;
    build(1);
    // Let go short of halfway and off the tab's band: the menu slides back shut, and the hint stays on the tab.
    touch(tab(), {{-220, 100}});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(game.tutorialHintStep, 2);
    touch(tab());
    EXPECT_EQ(game.tutorialHintStep, 3);
    // A second tap would shut the menu on an ordinary floor. Here it has to stay open.
    touch(tab());
    EXPECT_TRUE(isOpen());

    game.tutorialHintStep = 4;
    // Touches are switched off, yet the add button must still answer at this step, or the tutorial
    // could not go on.
    floor.setTouchEnable(false);
    test::tapOn(stage, "UI/btn_add.png");
    EXPECT_EQ(game.popupRequest, 1);
    EXPECT_EQ(game.tutorialHintStep, 5);
}

TEST_F(FloorTest, TheRoofShowsWithTheTenthFloorAndClosesWithTheFirstPaladin) {
    Level10 roof;
    // Done by hand, since `build` sets up the fixture's plain `floor` and not this roof.
    scrollTo(10);
    roof.init(*field, 10);
    roof.setVisableByEnableLevel(10);
    roof.buildForward();
    // The walls are looked for only after 1.1 seconds, so that a movement still under way cannot
    // decide the outcome.
    stage.wait(1.1f);
    EXPECT_FALSE(sees("BG/wall09_left.png"));

    game.jobLevel[9] = 1;
    roof.buildForward();
    stage.wait(1.1f);
    EXPECT_TRUE(sees("BG/wall09_left.png") && sees("BG/wall09_right.png"));
    // One level lower hides the roof at once, with no wait, although the unit on floor 9 is still
    // there.
    roof.setVisableByEnableLevel(9);
    EXPECT_FALSE(sees("BG/wall09_left.png"));
}

}  // namespace
}  // namespace quorvane
