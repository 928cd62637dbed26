#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "battle/field/GameNode.h"
#include "engine/base/Missing.h"
#include "engine/base/Random.h"
#include "support/QuietScreen.h"
#include "support/Stage.h"

namespace quorvane {

/// The field alone, without header, dialogs or tutorial.
class FieldScreen final : public QuietScreen {
public:
    GameNode field;

    void update(float dt) override { field.update(dt); }
    bool onTouchBegan(const engine::Touch& touch) override { return field.onTouchBegan(touch); }
};

/// A game past its tutorial with one swordsman. Tests change `game` and `data`, then call `begin`.
class BattleFixture : public testing::Test {
protected:
    explicit BattleFixture(engine::Size frame = {640, 1136}) : stage(frame) {
        AudioManager::getInstance().loadConfigFile("config/config_sound.json");
        game.applyLanguage();
        game.tutorialStatus = kTutorialFinished;
        game.jobLevel[1] = 1;
        engine::rng::pin(1);
    }

    void TearDown() override { EXPECT_EQ(engine::missing::names(), std::vector<std::string>()); }

    /// With the boss of that level in its place, and the top of the field in view.
    void begin(int level = 2) {
        game.bossLevel = level;
        game.enabledFloors = std::min(level, kFloorCount);
        data.saveData(keys::bossCreated(level), false);
        if (screen) screen->removeFromParent();
        screen = stage.scene().add(std::make_shared<FieldScreen>());
        field().init();
        screen->addChild(field().baseNode);
        screen->scheduleUpdate();
        field().moveToTop();
        stage.wait(0.5f);
    }

    GameNode& field() { return screen->field; }
    LayerManager& battle() { return *field().layerManager; }
    BossAI& boss() { return *battle().boss; }
    void weaken() { boss().getAttack(boss().nowBossHp()); }

    /// The front-most picture or text whose name holds `part`.
    std::optional<engine::Sighting> find(std::string_view part) {
        std::optional<engine::Sighting> found;
        for (const engine::Sighting& sighting : stage.look()) {
            if (sighting.name.find(part) != std::string::npos) found = sighting;
        }
        return found;
    }

    test::Stage stage;
    Game& game = Game::getInstance();
    DataManager& data = DataManager::getInstance();
    engine::Handle<FieldScreen> screen;
};

}  // namespace quorvane
