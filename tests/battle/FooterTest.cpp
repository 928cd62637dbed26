#include <gtest/gtest.h>

#include <algorithm>

#include "app/AchManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/footer/MainLayer.h"
#include "battle/shop/PopUpDialogForLayer.h"
#include "engine/audio/AudioPlayer.h"
#include "support/QuietScreen.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using Status = MainLayer::Status;

/// A main scene that holds only the footer, at the height of the unscrolled field.
class Courtyard final : public QuietScreen {
public:
    MainLayer footer;
    int dragons = 0, crystalDialogs = 0;

    void update(float dt) override { footer.update(dt); }
    // Counting in place of opening a dialog or flying a dragon means nothing here answers the
    // footer back.
    void showCrystalDialog() override { ++crystalDialogs; }
    void summonDragon() override { ++dragons; }
};

class Footer : public testing::Test {
protected:
    Footer() {
        AudioManager::getInstance().loadConfigFile("config/config_sound.json");
        game.applyLanguage();
        game.tutorialStatus = kTutorialFinished;
    }

    // Kept out of the constructor so that a test can change saved values before init.
    void build() {
        footer.init(*screen->rootNode);
        footer.setTouchEnable(true);
        screen->scheduleUpdate();
        stage.frames(1);
    }

    void tapAltar(int times) {
        for (int i = 0; i < times; ++i) stage.tap({320, 220});
    }

    bool sees(std::string_view part) {
        return std::ranges::any_of(stage.look(), [&](const Sighting& s) { return s.name.find(part) != s.name.npos; });
    }

    static bool hears(std::string_view part) {
        return std::ranges::any_of(AudioPlayer::getInstance().sounds(),
                                   [&](const auto& sound) { return sound.path.find(part) != sound.path.npos; });
    }

    // The stage comes first because the screen is added to its scene, and the footer reference is
    // bound to the screen after that.
    test::Stage stage;
    Game& game = Game::getInstance();
    DataManager& data = DataManager::getInstance();
    Handle<Courtyard> screen = stage.scene().add(std::make_shared<Courtyard>());
    MainLayer& footer = screen->footer;
};

TEST_F(Footer, TwentyTapsSummonAndHoldTheControlsUntilItIsOver) {
    // One below the number at which the summon achievement is expected.
    game.battleSummons = 19;
    game.enabledFloors = 10;
    build();
    tapAltar(19);
    EXPECT_EQ(footer.getStatus(), Status::idle);
    // Each tap adds 5, so the twentieth fills the charge to 100.
    tapAltar(1);
    EXPECT_EQ(footer.getStatus(), Status::summoning);
    EXPECT_EQ(data.loadCounter(keys::kSummons), 20);
    EXPECT_TRUE(AchManager::getInstance().isAchUnlock(achievement::kSummons));

    stage.wait(0.55f);
    EXPECT_EQ(footer.getStatus(), Status::firing);
    // Neither a reset from outside nor more taps may free the controls or start another summon
    // while this one is firing.
    footer.resetStatus();
    tapAltar(30);
    stage.wait(2.3f);
    EXPECT_TRUE(game.inputLocked);
    stage.wait(0.2f);
    EXPECT_FALSE(game.inputLocked);
    EXPECT_EQ(footer.getStatus(), Status::idle);
    EXPECT_EQ(game.battleSummons, 20);
    EXPECT_FALSE(sees("summon_power"));
}

TEST_F(Footer, TheChargeDrainsAfterThreeIdleSeconds) {
    build();
    tapAltar(1);
    // The charge of a single tap lasts past 5.4 seconds and is gone by 5.6: three idle seconds and
    // then the draining.
    stage.wait(5.4f);
    EXPECT_TRUE(sees("summon_power_frame"));
    stage.wait(0.2f);
    EXPECT_FALSE(sees("summon_power_frame"));

    tapAltar(19);
    stage.wait(4.7f);
    tapAltar(1);
    EXPECT_EQ(footer.getStatus(), Status::idle) << "95 drained to 91, and one tap makes 96";
    tapAltar(1);
    EXPECT_EQ(footer.getStatus(), Status::summoning);
}

TEST_F(Footer, TheLastBlowIsHeardAfterThePicturesHaveGone) {
    data.saveData(keys::kCasinoSummons, 1);
    build();
    const int nodes = Node::liveCount();
    footer.summonMonster(false);
    stage.wait(3.55f);
    // The node count is back to its starting value before the laugh is heard, so the delayed sound
    // must not depend on a picture that is removed by then.
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_FALSE(hears("reaper_laughs"));
    stage.wait(0.1f);
    EXPECT_TRUE(hears("reaper_laughs"));
}

TEST_F(Footer, OnlyTheMainSceneEndsACrystalSummonsLock) {
    PopUpDialogForLayer shop;
    shop.init();
    build();
    game.crystalSummonActive = true;
    footer.summonMonster(true);
    stage.wait(5);
    EXPECT_EQ(screen->dragons, 1);
    EXPECT_TRUE(game.inputLocked);

    shop.hide();
    EXPECT_TRUE(game.inputLocked) << "a fireball's landing hides the shop, open or not";
}

TEST_F(Footer, AnImpossibleCannonTypeCountsAsTheFirst) {
    data.saveData(keys::kCannonType, 7);
    build();
    // The stored 7 is read as type 1, whose attack is 1.
    EXPECT_EQ(footer.getAttackBySecond(), 1);
    footer.changeCannon(3);
    EXPECT_EQ(footer.getAttackBySecond(), 33'333);
}

TEST_F(Footer, TheOpenPanelCoversTheAltarEvenAfterAVisitToTheShop) {
    build();
    footer.setEnableMenu(false);
    stage.wait(0.6f);
    // Switching touches off and on stands for the visit to the shop; it must not bring back the
    // altar under the panel. Twenty taps would be enough for a summon.
    footer.setTouchEnable(false);
    footer.setTouchEnable(true);
    tapAltar(20);
    EXPECT_EQ(game.battleSummons, 0);
}

TEST_F(Footer, ACancelledTouchLeavesThePanelAsItWas) {
    build();
    const auto tab = [&] {
        for (const Sighting& seen : stage.look())
            if (seen.name == "UI/btn_open.png" || seen.name == "UI/btn_return.png") return seen.area.center();
        ADD_FAILURE() << "no tab";
        return Vec2{};
    };
    // Calls the footer directly because a cancelled touch has to be delivered as well as an ended
    // one.
    const auto touch = [&](Vec2 from, Vec2 to, bool cancelled) {
        Touch finger{from};
        footer.onTouchBegan(finger, 0);
        finger.location = to;
        footer.onTouchMoved(finger, 0);
        cancelled ? footer.onTouchCancelled(finger, 0) : footer.onTouchEnded(finger, 0);
        stage.wait(0.6f);
    };

    touch(tab(), tab() + Vec2(-400, 0), true);
    EXPECT_FALSE(game.summonPanelOpen);
    EXPECT_EQ(tab().x, 610) << "back at the edge";
    // With the tab still held, this would have been a drag of 300 to the left.
    touch(tab(), tab(), true);
    // Begins 300 away from the tab, so it moves nothing unless the cancelled touch before it still
    // holds the tab.
    touch(tab() + Vec2(-300, 0), tab() + Vec2(-300, 0), false);
    EXPECT_FALSE(game.summonPanelOpen);
    tapAltar(20);
    EXPECT_EQ(game.battleSummons, 1) << "the altar is free";
}

TEST_F(Footer, TheCrystalSparklesAboveThirtyAndOpensItsDialog) {
    build();
    // The limit itself does not sparkle, and dropping back to 30 must switch the sparkle off
    // again.
    for (const int crystals : {30, 31, 30}) {
        game.crystals = crystals;
        stage.wait(0.15f);
        EXPECT_EQ(sees("crystal_02"), crystals == 31);
    }
    stage.tap({165, 60});
    game.inputLocked = true;
    // The same tap under a lock is ignored, which leaves the count at one.
    stage.tap({165, 60});
    EXPECT_EQ(screen->crystalDialogs, 1);
}

}  // namespace
}  // namespace quorvane
