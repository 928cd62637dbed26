#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

class BossHpFrame;
struct BossType;

/// The boss at the top of the road. One object plays every level in turn. Hit points are in tenths.
class BossAI {
public:
    /// What the boss's events did to the header's figures, in the units that they show: hit points, and G on the
    /// coin label. The header floats each of them beside its figure.
    struct Change {
        std::int64_t healed = 0, taken = 0, coins = 0;
    };

    /// The furthest that a stroll leads from the boss's place, on each axis; its hit-point frame goes along.
    static constexpr int kStrollRange = 60;

    // Requests that their reader clears.

    /// A fireball has landed.
    bool floorHitPending = false;
    /// The killing blow has fallen: input should be locked.
    bool killHitPending = false;
    /// A summon has hit: the field should show the boss.
    bool scrollToBossPending = false;

    // Set-up and movement (BossAI.cpp). The caller adds the nodes to the field.

    /// `blast` blows away the soldiers at the boss.
    void init(std::function<void()> blast);
    engine::Handle<engine::Sprite> create(int bossLevel);
    engine::Handle<engine::Sprite> createShadow();
    /// The glow of a regeneration step.
    engine::Handle<engine::Sprite> createShield();
    void update(float dt);
    /// Keeps the hit-point frame in view of a field that is scrolled this far down from its top.
    void lowerHpFrameLimit(float drop) { hpFrameLimitDrop_ = drop; }
    /// Hidden, it takes its floating numbers with it.
    void showHpFrame(bool shown);
    /// The frame's numbers afloat hide while they would meet any of `screenBoxes`.
    void hideNumbersMeeting(const std::vector<engine::Rect>& screenBoxes);
    /// Where the hit-point frame, with its bar or the kill-chance banner, is on the screen; empty while it is hidden.
    engine::Rect hpFrameArea() const;
    void playIdleAnimation();
    /// The walk-in of a boss that is met for the first time.
    void moveToCreatePoint();
    /// A stroll away from its place and back, unless it is busy.
    void moveAction();
    void actionShield() {}

    engine::Vec2 getPosition() const;
    engine::Size getBossSpSize() const;
    int getAttackArea() const;
    float getAttackScaleY() const;
    int addLayerY() const;
    int getShieldY() const { return shieldY; }
    bool onTouchBossForSpecialUnit(const engine::Touch& touch, float offsetY) const;

    // Hit points (BossHealth.cpp).

    std::int64_t nowBossHp() const { return hp; }
    std::int64_t nowBossMaxHp() const { return maxHp; }
    /// No higher than the maximum. The bar follows with the next damage or regeneration.
    void setBossHp(std::int64_t value);
    bool checkBossDead() const { return dead; }
    /// Keeps the hit points on the disk, unless a summon's hit waits for its pay-out: the two are kept together.
    void storeHp() const;
    /// Less than one shown hit point left starts the kill chance, in which only a summon has any effect. Answers the
    /// shown hit points that the damage took.
    std::int64_t getAttack(std::int64_t damage);
    /// In shown hit points.
    void getAttackByUnit(std::int64_t damage);
    /// What the bar and the coin label have changed by since the last call, once: regeneration, summon hits and
    /// their pay-outs, and the share and rating rewards. A hero's strike floats on the boss's own frame instead.
    Change takeBarAndCoinChanges();
    static std::string _strByHP(std::int64_t value);

    // Summons and rewards (BossSummonHits.cpp).

    /// Both answer false for the killing blow.
    bool cannonAttack();
    bool crystalAttack();
    void pressShareAddRecoveryPoint();
    void pressRateNow();
    /// In whole G.
    void getCoinByUnit(std::int64_t amount);

    // Fireballs (BossFireballs.cpp).

    /// The node that fireballs and knights fly in.
    engine::Handle<engine::Node> setUpEnemyAttackMenu();
    /// Throws a fireball at the floor, unless three are in the air.
    void attackEnemy(int floor);
    bool isFireEnemy() const;
    /// Its y is the lowest fireball's, less half the screen; (0, 0) without one.
    engine::Vec2 myEnemyPoint() const;
    /// Where on the screen a fireball is; without one, the boss.
    engine::Vec2 fireballOnScreen() const;
    /// Where a fireball was shot down, once; otherwise (0, 0).
    engine::Vec2 getEnemyPoint();
    /// Sends a knight at the slot's fireball, if that hovers or is still high enough above `target`.
    void enemyTouch(engine::Vec2 target, int slot);
    void removeEnemy(int slot);
    static void removeSpriteCallback(engine::Sprite& sprite);

    /// True when the touch is on a fireball. `offsetY` is how far the field is scrolled.
    bool onTouchBegan(const engine::Touch& touch, float offsetY);
    void onTouchMoved(const engine::Touch& /*touch*/, float /*offsetY*/) {}
    void onTouchEnded(const engine::Touch& /*touch*/, float /*offsetY*/) {}
    void onTouchCancelled(const engine::Touch& /*touch*/, float /*offsetY*/) {}

private:
    /// A slot is in flight while it has a sprite.
    struct Fireball {
        engine::Handle<engine::Sprite> sprite, shadow;
        engine::Vec2 target;
        bool lockedOn = false;
        /// It waits in the air below the boss instead of falling, so it never lands.
        bool hovers = false;
    };

    const BossType& traits() const;
    std::string picturePath(std::string_view name) const;
    engine::Action frames(std::string_view name, int count, float frameTime) const;
    engine::Vec2 strollTarget() const;
    void face(bool right);
    void nendForNowBossCallBack() const;

    void createHpBar();
    void placeHpFrame();
    void regenerateAfter(float seconds);
    void recoverHPCallback();

    void beginDying();
    void explode(float wait);
    /// `taken` is what the hit took, in shown hit points.
    void cannonAddCoinCallBack(bool hitPayout, std::int64_t taken);
    void pay(std::int64_t tenths);
    void removeAllCallBack();

    void launch(int floor, int slot);
    void sendKnight(int slot, engine::Vec2 meeting);
    void disableAnCategoryCallBack(int floor, int slot);
    void removeEnemyBtnCallback(engine::Node& knight, int slot);
    void removeRocketCallBack(engine::Node& knight, int slot);
    void removeAllEnemies();

    std::function<void()> blast_;
    int level = 1;
    int type = 1;
    engine::Vec2 createPoint;
    engine::Handle<engine::Sprite> bossSprite, shadowSprite, regenEffect;
    int shieldY = 0;
    bool idleAnimated = false;
    bool moving = false;

    engine::Handle<BossHpFrame> hpFrame;
    float hpFrameLimitDrop_ = 0;
    std::int64_t hp = 0, maxHp = 0;
    /// The summon hits whose pay-out is yet to come, each a second after its damage.
    int unpaidHits_ = 0;
    Change hpChange;
    bool dying = false, dead = false;

    engine::Handle<engine::Node> attackLayer;
    std::array<Fireball, 3> fireballs;
    engine::Vec2 enemyPoint;
};

}  // namespace quorvane
