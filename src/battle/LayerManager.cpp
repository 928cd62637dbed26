/*
 * Builds the battle's parts and drives them frame by frame. The calls have an order: init
 * registers the instance and wires the boss, addLayerByScene then takes the field's node and fills
 * it, and addScrollViewForPos needs that node to make the particles that update draws on. From
 * then on update moves the parts, notices a fallen boss, answers requests left in Game and pushes
 * the tutorial along. Game holds the shared state: power, floors, boss level, tutorial step and
 * the request flags.
 */
#include "battle/LayerManager.h"

#include <utility>

#include "ads/AdsManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "battle/Progress.h"
#include "battle/RewardParticles.h"
#include "battle/ZOrder.h"
#include "battle/boss/BossAI.h"
#include "battle/footer/MainLayer.h"
#include "battle/shop/PopUpDialogForLayer.h"
#include "battle/special/SpecialUnitManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kTutorialFireballSeconds = 3;
/// From the tutorial's last page to the login bonus and the first banner.
constexpr float kAfterTutorialSeconds = 5;

}  // namespace

LayerManager::LayerManager()
    : boss(std::make_unique<BossAI>()),
      specialUnitManager(std::make_unique<SpecialUnitManager>()),
      popup(std::make_unique<PopUpDialogForLayer>()),
      mainLayer(std::make_unique<MainLayer>()) {}

LayerManager::~LayerManager() {
    // Clears the pointer only if it is this manager's, so that a later one which has already
    // registered itself stays reachable.
    if (_instance == this) _instance = nullptr;
}

void LayerManager::init() {
    _instance = this;
    popup->init();
    boss->init([this] { explosionCharacters(); });
}

void LayerManager::addLayerByScene(Handle<Node> node) {
    const Game& game = Game::getInstance();
    battleNode = std::move(node);
    mainLayer->init(*battleNode);
    // Floors are numbered from 1, so floor n sits at index n - 1 of the array.
    for (int number = 1; Floor & floor : floors_) floor.init(*battleNode, number++);
    level10.init(*battleNode, kFloorCount);
    addBossByLv(game.bossLevel);
    specialUnitManager->init(*battleNode);
    placeSoldiers();
    placeCrew();

    // A save from before this step gets its chains from followTutorial instead, once the tutorial
    // arrives there.
    if (game.tutorialStatus >= tutorial::kFirstBattle) startChains();
    if (game.isTutorialFinished()) armNextBossAttack();
    enableCatByLv();
    disableCategoryByLayer(false);
}

void LayerManager::addScrollViewForPos(Handle<ScrollView> view) {
    particles_ = std::make_unique<RewardParticles>(battleNode, std::move(view));
}

void LayerManager::addBossByLv(int level) {
    const Handle<Sprite> sprite = boss->create(level);
    const int z = fieldZ::boss(sprite->height(), boss->addLayerY());
    battleNode->addChild(sprite, z);
    battleNode->addChild(boss->createShadow(), fieldZ::kBossShadow);
    battleNode->addChild(boss->createShield(), z + fieldZ::kRegenerationOverBoss);
    boss->playIdleAnimation();
    battleNode->addChild(boss->setUpEnemyAttackMenu(), fieldZ::kFireballs);

    // The damage step still pending for the previous boss uses up this token and ends its chain,
    // while the new chain begins after the grace period. At set-up startChains may add a second
    // chain: whichever steps first takes the token, so a single one is left. Without the token,
    // each new boss would add another chain and the damage would multiply.
    chainStopToken = true;
    startDamageChainAfterGrace();

    DataManager& data = DataManager::getInstance();
    // With nothing stored the answer is true, so the boss makes its entrance once per level and
    // simply stands there when the game is loaded again.
    const bool firstMeeting = data.loadData(keys::bossCreated(level), true);
    if (firstMeeting) boss->moveToCreatePoint();
    data.saveData(keys::bossCreated(level), false);

    // In the tutorial, a stray fireball would wreck the floor that the scripted one needs.
    if (Game::getInstance().isTutorialFinished()) bossAttackArmed = true;
}

// The order matters. The boss is updated before it is tested for death, so a kill is handled in
// the same frame, and the fireball is disarmed before countDownBossAttack could throw it for a
// dead boss.
void LayerManager::update(float dt) {
    mainLayer->update(dt);
    getScore();
    changeCharPosZ();
    createLayerCharByUpdate(dt);
    boss->update(dt);
    popup->update();
    if (boss->checkBossDead()) {
        bossAttackArmed = false;
        killedBoss();
    }
    createPTSeffect(false);
    disableCategoryByLayer(true);
    answerRequests();
    countDownBossAttack(dt);
    followTutorial();
}

void LayerManager::answerRequests() {
    Game& game = Game::getInstance();
    if (game.popupRequest >= 0) {
        // The shop would cover the fireball, and the finger would seem to point at its button.
        if (game.tutorialStatus != tutorial::kShootDown) popup->show(game.popupRequest);
        // Cleared even when the shop was held back, so the request is dropped and does not pop up
        // later in the lesson.
        game.popupRequest = Game::kNoPopup;
    }
    if (std::exchange(game.cannonFireRequest, false)) {
        boss->cannonAttack();
        createPTSeffect(true);
    }
}

void LayerManager::killedBoss() {
    // The flag lets one kill through: update may find the boss dead for several frames, but the
    // victory must be stored and the level raised once.
    if (std::exchange(bossKilled, true)) return;
    haltFigures();

    // The stored progress comes first and the running game copies it, so the two agree on the
    // floors and the next boss.
    const Progress next = storeVictory();
    Game& game = Game::getInstance();
    game.enabledFloors = next.openFloors;
    game.bossLevel = next.bossLevel;
}

void LayerManager::followTutorial() {
    switch (Game::getInstance().tutorialStatus) {
        case tutorial::kFirstBattle:
            // The chains may already run from addLayerByScene. Starting them again would double
            // the income and the births.
            if (!chainsStarted) startChains();
            if (boss->nowBossHp() <= 0) tutorial::advanceTo(tutorial::kKillChance);
            break;
        case tutorial::kFirstFireball:
        case tutorial::kShootDown:
            // Both steps share one flag, so passing from the first to the second does not send
            // another fireball.
            if (!std::exchange(tutorialAttackScheduled, true)) armBossAttack(kTutorialFireballSeconds);
            break;
        case tutorial::kFarewell:
            if (!std::exchange(tutorialFinishHandled, true)) finishTutorial();
            break;
        default: break;
    }
}

void LayerManager::finishTutorial() {
    // Arms the first ordinary fireball; from here on randBossAttackOrShield arms each following
    // one itself.
    armNextBossAttack();
    Game::getInstance().inputLocked = false;
    tutorial::advanceTo(kTutorialFinished);
    battleNode->run(after(kAfterTutorialSeconds, [] {
        MainScreen::getInstance()->checkDailyReward();
        MainScreen::getInstance()->prepareDialogAds();
        AdsManager::getInstance().showBanner(banner::kStrip);
    }));
}

void LayerManager::createPTSeffect(bool cannonBurst) {
    if (cannonBurst) {
        particles_->burstAfterSummon(boss->getPosition(), boss->getBossSpSize().height);
    } else if (const Vec2 point = boss->getEnemyPoint(); point != Vec2()) {
        // A point of (0, 0) stands for no hit to show, so it scatters nothing.
        particles_->scatterCoins(point);
    }
}

/// Aimed at once, because a boss that dies is replaced within the second.
void LayerManager::createPTSeffectFast(bool coinsOnly) {
    battleNode->run(after(1, [this, coinsOnly, from = boss->getPosition(), height = boss->getBossSpSize().height] {
        particles_->burstNow(from, height, coinsOnly);
    }));
}

bool LayerManager::getSummonCreateFlag() const {
    return mainLayer->getStatus() == MainLayer::Status::firing;
}

void LayerManager::resetSummonCreateFlag() {
    mainLayer->resetStatus();
}

void LayerManager::summonSPAttack() {
    mainLayer->summonMonster(true);
}

void LayerManager::bossGetAttack() {
    const bool survived = boss->crystalAttack();
    // A boss that survives the hit gives coins only; one that falls gets the full burst.
    createPTSeffectFast(survived);
}

void LayerManager::changeCannonByLevel(int type) {
    mainLayer->changeCannon(type);
}

float LayerManager::getCannonSizeW() const {
    return mainLayer->getCannonSizeW();
}

float LayerManager::getCannonSizeH() const {
    return mainLayer->getCannonSizeH();
}

void LayerManager::addSpUnit(int kind, float delay) {
    specialUnitManager->createSpUnit(kind, boss->getPosition(), boss->getBossSpSize(), delay);
}

}  // namespace quorvane
