#pragma once

#include <cstdint>

#include "battle/special/SuperHero.h"

namespace quorvane {

/// Keeps a special unit's time limit and passes it the player's taps.
class SpecialUnitManager {
public:
    /// The only kind with a body; any other lets its time run out unseen.
    static constexpr int kSuperHero = 0;

    void init(engine::Node& battleNode);
    /// The unit appears after `delay` seconds and fights for ten.
    void createSpUnit(int unitKind, engine::Vec2 bossPosition, engine::Size bossSize, float delay);
    /// The unit's frame.
    void spUnitProcess(float dt);
    bool checkUsingSpUnit() const { return active || hero.getIsRunningAllAction(); }

    /// Whether the unit answered the tap with a strike.
    bool clickBoss() { return isHero() && hero.hitBoss(); }
    /// Shown hit points per strike.
    std::int64_t getSpUnitAttackScore() const { return isHero() ? hero.getAttackScore() : 0; }
    int getSpUnitCombo() const { return isHero() ? hero.getHitCount() : 0; }
    bool checkLastHitByUnit() { return isHero() && hero.getLastHitAttack(); }
    void moveUnitByBossAction(engine::Vec2 bossPosition);

private:
    bool isHero() const { return kind == kSuperHero; }

    SuperHero hero;
    bool active = false;
    float timeLeft = 0;
    int kind = kSuperHero;
};

}  // namespace quorvane
