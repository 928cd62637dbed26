/*
 * Manages the soldiers and the crew, two pools of entries whose sprites stand on the field. A
 * soldier's entry is found by freeSoldier, given a sprite by addFigure and sent off by a move
 * action. The crew is created whole at set-up, and members are shown as the power allows. When a
 * boss is killed haltFigures stops both pools, and resumeAllCharAI sets them going again.
 */
#include <algorithm>
#include <span>

#include "app/Game.h"
#include "app/Tutorial.h"
#include "battle/BattleRules.h"
#include "battle/LayerManager.h"
#include "battle/ZOrder.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kCrewCount = 300;
/// Seen in the first run, whatever the tower's power.
constexpr int kFoundingCrew = 50;
constexpr int kMilitia = 0;

bool isOnField(const CharAI& figure) {
    return figure.state != CharAI::State::free;
}

void sortByDepth(const std::vector<CharAI>& figures, int openFloors) {
    // Depth follows the height on the field, so it has to be worked out again as the figures move.
    for (const CharAI& figure : figures) {
        if (!isOnField(figure)) continue;
        Sprite& sprite = *figure.getSprite();
        sprite.setZOrder(fieldZ::standingAt(sprite.getPositionY(), openFloors));
    }
}

Vec2 randomCrewPlace(const figureRules::Altar& altar) {
    // The stretch factors spread the crowd unevenly. Heights run from 200 to 497, thickest at the
    // bottom, because 200 to 299 can come from any of the three factors. Across, places run from
    // 350 left of the altar's centre to 697 right of it.
    const int stretchX = rng::below(2) + 2;
    const int stretchY = rng::below(3) + 1;
    const int across = rng::below(350);
    const int up = rng::below(100);
    Vec2 place{altar.centerX - 350 + across * stretchX, 200 + up * stretchY};
    if (altar.covers(place)) place.x = altar.besideX(rng::below(2) == 1);
    return place;
}

}  // namespace

void LayerManager::placeSoldiers() {
    // Sized for the whole tower from the start, so opening a floor only widens the part that
    // freeSoldier may use and no entry has to move.
    soldiers.resize(battleRules::soldierLimit(kFloorCount));
    const Game& game = Game::getInstance();
    // Entry 0 is left out of the count. With no job hired the return below also keeps rng::below
    // from being asked for a number out of none.
    const auto hiredJobs = std::count_if(game.jobLevel.begin() + 1, game.jobLevel.end(), [](int n) { return n > 0; });
    if (game.firstStart || hiredJobs == 0) return;

    // At most 200 march at the start, which is below even the smallest soldier limit of 400, so
    // the index stays inside the pool.
    for (int i = 0; i < battleRules::soldiersAtStart(game.battlePower); ++i) {
        const int storey = rng::below(static_cast<int>(hiredJobs));
        const float x = Game::SCREEN_CENTER.x - 50 + rng::below(100);
        const int y = storey * tower::kFloorHeight + 280 + rng::below(260);
        // Storeys count from 0 here and serve as the job too, except that storey 1 becomes
        // militia: with three hired jobs, the storeys 0, 1 and 2 give the jobs 0, 0 and 2.
        addFigure(soldiers, soldiers[i], storey == 1 ? kMilitia : storey, {x, y});
        soldiers[i].MoveFrontAction();
    }
}

void LayerManager::placeCrew() {
    cannonCrew.resize(kCrewCount);
    const Game& game = Game::getInstance();
    const figureRules::Altar altar{Game::SCREEN_CENTER.x, {getCannonSizeW(), getCannonSizeH()}};
    const std::int64_t shown =
        std::max<std::int64_t>(battleRules::crewShown(game.battlePower), game.firstStart ? kFoundingCrew : 0);
    // The hidden members are created as well, so that statusCharMoveCallback has only to make them
    // visible when the power grows.
    for (int i = 0; i < kCrewCount; ++i) {
        CharAI& member = cannonCrew[i];
        addFigure(cannonCrew, member, kMilitia, randomCrewPlace(altar));
        member.state = CharAI::State::crew;
        member.getSprite()->setVisible(game.tutorialStatus >= tutorial::kHired && i < shown);
    }
}

void LayerManager::addFigure(std::vector<CharAI>& pool, CharAI& figure, int job, Vec2 point) {
    // The entry's index sets its first depth, so the figure must be an element of the pool passed
    // in. The next changeCharPosZ replaces this depth.
    battleNode->addChild(figure.create(job, point), fieldZ::kNewFigure + static_cast<int>(&figure - pool.data()));
}

CharAI* LayerManager::freeSoldier() {
    // The limit follows the open floors, 20 more for each, and a full field gives null, which
    // callers must expect.
    const std::size_t limit = battleRules::soldierLimit(Game::getInstance().enabledFloors);
    const auto allowed = std::span(soldiers).first(std::min(limit, soldiers.size()));
    const auto found = std::ranges::find_if_not(allowed, isOnField);
    return found == allowed.end() ? nullptr : &*found;
}

void LayerManager::createLayerCharByUpdate(float dt) {
    floorSpawnTimer -= dt;
    if (floorSpawnTimer > 0) return;
    // Set afresh, not added to, so a long frame brings one batch of births and not several to
    // catch up.
    floorSpawnTimer = 1;

    const int bases = getTotalForwardAdded();
    // With no bases there are no births, so the draw among them below is never made from an empty
    // range.
    for (int birth = 0; birth < battleRules::floorBirths(bases); ++birth) {
        CharAI* soldier = freeSoldier();
        if (!soldier) return;
        // Drawing a base and not a floor weights the choice: a floor showing 6 of 10 bases gets
        // about 6 births in 10.
        const int floor = getCategory(rng::below(bases) + 1);
        addFigure(soldiers, *soldier, floor, getLayerPoint(floor));
        soldier->moveAction(floor);
    }
}

void LayerManager::changeCharPosZ() {
    if (bossKilled) return;
    const int openFloors = Game::getInstance().enabledFloors;
    sortByDepth(soldiers, openFloors);
    sortByDepth(cannonCrew, openFloors);
    for (Floor& floor : floors_) floor.changeForwardByZ();
}

void LayerManager::haltFigures() {
    for (CharAI& soldier : soldiers) {
        // Soldiers at the boss are blown away with it; the others on the field only freeze until
        // resumeAllCharAI.
        if (soldier.isAtBoss()) {
            soldier.explosionCharAI();
        } else if (isOnField(soldier)) {
            soldier.stopanimation(true);
        }
    }
    for (CharAI& member : cannonCrew) member.stopanimation(true);
}

void LayerManager::resumeAllCharAI() {
    for (CharAI& soldier : soldiers) {
        if (isOnField(soldier)) soldier.stopanimation(false);
        // Restarting the animation is not enough for soldiers on their way up: their movement has
        // to be resumed as well.
        if (soldier.state == CharAI::State::marchingUp) soldier.ResumeMoveAction();
    }
    for (CharAI& member : cannonCrew) member.stopanimation(false);
}

void LayerManager::explosionCharacters() {
    for (CharAI& soldier : soldiers) {
        // Unlike haltFigures, this leaves out soldiers already marked dead.
        if (!soldier.isAtBoss() || soldier.dead) continue;
        soldier.setCharDead(false);
        soldier.explosionCharAI();
    }
}

void LayerManager::removeChar(Sprite& sprite) {
    sprite.removeFromParent();
}

}  // namespace quorvane
