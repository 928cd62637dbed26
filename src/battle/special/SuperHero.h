#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

/// Kael the Skyblade: he dashes up to the boss, strikes at every tap, and leaves with one great blow.
class SuperHero {
public:
    enum class State { none, appearing, dashingIn, waitingForTap, attacking, finalDash, finalCharge, finished };

    /// The node to add to the field.
    engine::Handle<engine::Node> init();
    void createSH(engine::Vec2 bossPosition, engine::Size size, float delay);
    void process(float dt);
    /// Takes everything of his off the field.
    void resetData();

    /// Strikes, if he is ready to.
    bool hitBoss();
    void lastHitForTimeUp();
    /// Follows a boss that has moved, while the hit count stays in place.
    void moveNodeByBossAction(engine::Vec2 bossPosition);

    bool getIsRunningAllAction() const { return state != State::none && state != State::finished; }
    std::int64_t getAttackScore() const { return attackBossScore; }
    int getHitCount() const { return hitCourt; }
    /// Whether the last blow has fallen, once.
    bool getLastHitAttack();

private:
    void addHero(float delay);
    void addTapSign(float delay);
    void createHitCourtFrame();
    void slideInHitCount();
    void showHitCount();

    void move();
    void waitTap();
    void attack();
    int nextPose();
    void dashThroughBoss();
    void strike(int pose);
    void addSpark(engine::Vec2 position);

    void lastHitMove();
    void lastHitAction();
    void createLastHitEffect();

    /// 1 while he is to the right of the boss, else -1.
    float sideSign() const { return side ? 1 : -1; }
    /// On his side of the boss, `gap` from its middle and `rise` above it.
    engine::Vec2 besideBoss(float gap, float rise = 0) const;
    void faceBoss();
    static engine::Action dashTo(engine::Vec2 target);
    static engine::Action holdPicture(std::string_view path, float seconds);
    engine::Sprite& addEffect(engine::Handle<engine::Sprite> sprite, engine::Vec2 position, float scale);

    engine::Handle<engine::Node> root, effectLayer;
    engine::Handle<engine::Sprite> heroSprite, tapSign, blackout, hitCountFrame;
    engine::Handle<engine::DigitLabel> hitCountLabel;
    std::vector<engine::Handle<engine::Sprite>> effects;

    State state = State::none;
    engine::Vec2 bossPoint, attackSpot;
    engine::Size bossSize;
    bool side = false;
    float attackWait = 0;
    int hitCourt = 0;
    int lastPose = 0;
    std::int64_t attackBossScore = 0;
    bool lastHitPending = false;
};

}  // namespace quorvane
