#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/figures/CharAI.h"
#include "engine/Fwd.h"
#include "floors/Floor.h"
#include "floors/Level10.h"
#include "floors/Tower.h"

namespace quorvane {

class BossAI;
class MainLayer;
class PopUpDialogForLayer;
class RewardParticles;
class SpecialUnitManager;

/// Owns everything that takes part in the battle, and conducts it frame by frame. The main scene must exist first.
class LayerManager {
public:
    /// Null before the battle is set up.
    static LayerManager* getInstance() { return _instance; }
    LayerManager();
    ~LayerManager();

    const std::unique_ptr<BossAI> boss;
    const std::unique_ptr<SpecialUnitManager> specialUnitManager;
    const std::unique_ptr<PopUpDialogForLayer> popup;
    const std::unique_ptr<MainLayer> mainLayer;
    /// The tutorial's scripted fireball is on its way. Clearing this allows another.
    bool tutorialAttackScheduled = false;
    /// Set by the tick for the field, which brings on the next boss in the same frame.
    bool bossKilled = false;

    // Set-up and the frame (LayerManager.cpp).

    void init();
    /// Puts the footer, the floors, the boss and the figures on the field.
    void addLayerByScene(engine::Handle<engine::Node> node);
    void addScrollViewForPos(engine::Handle<engine::ScrollView> view);
    void addBossByLv(int level);
    void update(float dt);
    void killedBoss();

    // Summons and the special unit.

    /// Whether the footer has just fired a summon.
    bool getSummonCreateFlag() const;
    void resetSummonCreateFlag();
    /// Starts a crystal summon.
    void summonSPAttack();
    /// The crystal summon's hit.
    void bossGetAttack();
    void changeCannonByLevel(int type);
    float getCannonSizeW() const;
    float getCannonSizeH() const;
    void addSpUnit(int kind, float delay);

    // The floors and touches (LayerManagerTower.cpp).

    /// Sums the attack of the footer and the floors into `Game::battlePower`.
    void getScore();
    void enableCatByLv();
    void disableCategoryByLayer(bool withSound);
    /// Has the floors show what was just bought.
    void updateLayerInfo();
    /// The bases shown on all floors.
    int getTotalForwardAdded() const;
    /// The floor of the `base`-th of them, counted from 1.
    int getCategory(int base) const;
    engine::Vec2 getLayerPoint(int floor) const;

    void setTouchEnable(bool enabled);
    void setLayerMenuEnabled(bool close);
    /// Where in the field each panel pulled in by a tab stands open, the summon panel's first and then the floors'
    /// from floor 1 up; nothing for one that is shut.
    std::vector<std::optional<engine::Rect>> openMenuBoxes() const;
    /// What the summon panel and the job menus cover of the screen, open, sliding or shut beyond its edge, into
    /// `boxes`. A menu at rest shut meets nothing there while the field stands still, and is left out then: only a
    /// shake brings it in over the edge.
    void collectMenuBoxes(std::vector<engine::Rect>& boxes, bool fieldStill) const;
    /// The damaged floors' plates on the screen, which are tapped for the repair, into `boxes`.
    void collectDamagePlates(std::vector<engine::Rect>& boxes) const;
    /// A damaged floor's cries wait unseen while they would meet any of those boxes of the screen.
    void hideCriesMeeting(const std::vector<engine::Rect>& screenBoxes);
    /// `offsetY` is how far the field is scrolled.
    bool onTouchBegan(const engine::Touch& touch, float offsetY);
    void onTouchMoved(const engine::Touch& touch, float offsetY);
    void onTouchEnded(const engine::Touch& touch, float offsetY);
    void onTouchCancelled(const engine::Touch& touch, float offsetY);

    // Soldiers and crew (LayerManagerFigures.cpp).

    void changeCharPosZ();
    void createLayerCharByUpdate(float dt);
    /// The soldiers at the boss die and are blown away.
    void explosionCharacters();
    void resumeAllCharAI();
    static void removeChar(engine::Sprite& sprite);

    // Timers (LayerManagerTimers.cpp). Each step of a chain arms the next.

    /// Starts the chains and the countdown to the first fireball.
    void setCreateCharLayer();
    /// The boss, and the crew members whose number has this parity, take a step.
    void statusCharMoveCallback(int parity);
    void hitBossProcessCallBack();
    void updatePowerProcessCallBack();
    void createMainLayerCharCallback();
    /// Throws a fireball at a random floor that is fighting.
    void randBossAttackOrShield();

private:
    void createPTSeffect(bool cannonBurst);
    void createPTSeffectFast(bool coinsOnly);
    void answerRequests();
    void followTutorial();
    void finishTutorial();

    void placeSoldiers();
    void placeCrew();
    void addFigure(std::vector<CharAI>& pool, CharAI& figure, int job, engine::Vec2 point);
    CharAI* freeSoldier();
    void haltFigures();

    void startChains();
    void startDamageChainAfterGrace();
    void armBossAttack(float seconds);
    void armNextBossAttack();
    void countDownBossAttack(float dt);

    static inline LayerManager* _instance = nullptr;

    engine::Handle<engine::Node> battleNode;
    std::array<Floor, tower::kJobCount> floors_;
    Level10 level10;
    /// Filled once: running actions point at the entries.
    std::vector<CharAI> soldiers, cannonCrew;
    std::unique_ptr<RewardParticles> particles_;

    float bossAttackCountdown = 0;
    bool bossAttackArmed = false;
    /// Ends the next damage step's chain, so that each boss gets a new one.
    bool chainStopToken = false;
    float floorSpawnTimer = 0;
    bool chainsStarted = false;
    bool tutorialFinishHandled = false;
};

}  // namespace quorvane
