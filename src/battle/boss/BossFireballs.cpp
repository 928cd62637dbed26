/*
 * Runs the boss's fireballs from the throw to the landing or the knight's hit. `attackEnemy` fills
 * a free slot and `launch` sets it flying; after that either the landing disables the floor, or a
 * touch locks on and sends a knight whose arrival pays the reward. `lockedOn` settles which of the
 * two counts. Callbacks carry the slot's number, and the slot stays taken until `removeEnemy`
 * empties it and refreshes the warning.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/AchManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "battle/boss/BossAI.h"
#include "battle/boss/BossRules.h"
#include "battle/boss/BossTypes.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Sprite.h"
#include "floors/FloorDamage.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kShadowZ = 0, kFireballZ = 1, kKnightZ = 500, kLockOnZ = 500;
constexpr float kAppearSeconds = 0.3f, kLeapSeconds = 0.5f;
/// How far a fireball flies above its shadow.
constexpr Vec2 kAltitude{0, 30};
/// Where the tutorial's fireball waits, from the boss.
constexpr Vec2 kHover{0, -200};
/// The knight aims this part of the remaining way ahead of the fireball...
constexpr float kLeadDivisor = 18;
/// ...and stays at home when that is less than this: the fireball is under 126 points from its target.
constexpr float kLeastLead = 7;

void addLockOnMarks(Sprite& fireball) {
    for (int k = 0; k < 3; ++k) {
        const auto mark = Sprite::create(fmt::format("effects/lock_on_{:02}.png", k + 1));
        fireball.add(mark, fireball.getContentSize().center(), kLockOnZ);
        mark->setOpacity(0);
        mark->setScale(1.6f);
        // The marks start 0.05 seconds apart and shrink into place in 0.15, so the third is done
        // after 0.25 seconds. As children of the fireball they move and go with it.
        mark->run(sequence(delay(0.05f * k), spawn(scaleTo(0.15f, 1), fadeIn(0.15f))));
    }
}

// Accepts null because not every type's fireball has a shadow. Stopping the actions also cancels a
// landing that has yet to happen.
void stopAndFade(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->run(fadeOut(0.5f));
}

}  // namespace

// Has to run before the first throw, and again after `removeAllEnemies`, which takes the layer off
// the field.
Handle<Node> BossAI::setUpEnemyAttackMenu() {
    attackLayer = Node::create();
    return attackLayer;
}

// The throw and the landing.

void BossAI::attackEnemy(int floor) {
    // A slot without a sprite is free. With all three taken the throw is dropped before any sound,
    // count or warning.
    const auto free = std::ranges::find(fireballs, nullptr, &Fireball::sprite);
    if (free == fireballs.end()) return;

    AudioManager::getInstance().playSfx(sfx::kMonsterAttackAlert, true);
    DataManager::getInstance().addToCounter(keys::kFireballsThrown, 1);
    Game::getInstance().bossAttackWarning = true;

    const std::string name = fmt::format("effects/Fireballs/{:02}_attack", type);
    // For type 3 the pictures are "effects/Fireballs/03_attack01.png" and on, and the shadow is
    // "03_attack_shadow.png".
    const Animation burn = Animation::numbered(name + "{:02}.png", 1, traits().fireballFrames, 0.2f);
    free->target = {Game::SCREEN_CENTER.x - 150 + rng::below(300), tower::floorTop(floor)};
    free->sprite = attackLayer->add(Sprite::create(burn.frames.front()), getPosition(), kFireballZ);
    free->sprite->setOpacity(0);
    // The flames loop as an action of their own, beside the flight that `launch` adds to the same
    // sprite.
    free->sprite->run(repeatForever(animate(burn)));
    if (traits().fireballShadow) {
        free->shadow = attackLayer->add(Sprite::create(name + "_shadow.png"), getPosition() - Vec2(0, 60), kShadowZ);
    }
    launch(floor, static_cast<int>(free - fireballs.begin()));
}

void BossAI::launch(int floor, int slot) {
    const Game& game = Game::getInstance();
    Fireball& fireball = fireballs[slot];
    fireball.hovers = game.tutorialStatus == tutorial::kShootDown;
    const bool hovers = fireball.hovers;
    const float seconds = hovers ? 1 : bossRules::fireballSeconds(floor, game.enabledFloors);
    // Half the picture's height is added so that the fireball comes down with its lower edge, not
    // its middle, on the target.
    const Vec2 end = hovers ? getPosition() + kHover : fireball.target + Vec2(0, fireball.sprite->height() / 2);

    // The last drop of 30 points takes the fireball to where its shadow ends, so the two meet on
    // the floor.
    const Action land =
        sequence(moveTo(0.1f, end - kAltitude), call([this, floor, slot] { disableAnCategoryCallBack(floor, slot); }));
    // A hovering fireball gets an empty action in place of the landing, so it keeps its slot until
    // it is shot down or cleared away.
    fireball.sprite->run(sequence(fadeIn(kAppearSeconds), moveTo(seconds, end), hovers ? Action() : land));
    if (!fireball.shadow) return;
    // The delay equals the fireball's fade-in, so both set off together and take equally long.
    fireball.shadow->run(
        sequence(delay(kAppearSeconds), moveTo(seconds, end - kAltitude), hovers ? Action() : fadeOut(0.5f)));
}

void BossAI::disableAnCategoryCallBack(int floor, int slot) {
    // The player was in time, even if the knight is not.
    if (fireballs[slot].lockedOn) return;

    AudioManager::getInstance().stopSfx();
    Game& game = Game::getInstance();
    // Changed in the running game and in the store alike, so that the two agree on the floor.
    game.categoryDisabled[floor] = true;
    DataManager::getInstance().saveData(keys::categoryDisabled(floor), true);
    floorHitPending = true;
    if (game.tutorialStatus == tutorial::kFirstFireball) tutorial::advanceTo(tutorial::kFloorHit);
    removeEnemy(slot);
}

// Shooting it down.

bool BossAI::onTouchBegan(const Touch& touch, float offsetY) {
    // Where fireballs overlap, the lowest slot takes the touch. The answer is true even if
    // `enemyTouch` then declines to send a knight.
    const auto touched = std::ranges::find_if(fireballs, [&](const Fireball& fireball) {
        return fireball.sprite && tower::isTouched(*fireball.sprite, touch.location, offsetY);
    });
    if (touched == fireballs.end()) return false;
    enemyTouch(touched->target, static_cast<int>(touched - fireballs.begin()));
    return true;
}

void BossAI::enemyTouch(Vec2 target, int slot) {
    const Game& game = Game::getInstance();
    Fireball& fireball = fireballs.at(slot);
    // The tutorial's first fireball can't be shot down, because its landing is what moves the
    // tutorial on.
    if (!fireball.sprite || fireball.lockedOn || game.tutorialStatus == tutorial::kFirstFireball) return;
    if (game.tutorialStatus == tutorial::kShootDown && game.tutorialHintStep == tutorial::kPointingAtFireball) {
        tutorial::dismissHint();
    }

    // A falling fireball is met on its way down, while there is still time. One that hovers is met where it hangs,
    // however near its floor that is: a boss that stands low, or a floor high up, must not make it untouchable.
    Vec2 meeting = fireball.sprite->getPosition();
    if (!fireball.hovers) {
        const Vec2 remaining = target - meeting;
        const Vec2 lead{std::trunc(remaining.x / kLeadDivisor), std::trunc(remaining.y / kLeadDivisor)};
        // Both y values are negative on the way down. At 360 points above the target the lead is
        // -20 and the knight aims 20 lower; at 126 it is -7 and still counts; at 125 it truncates
        // to -6 and the touch does nothing.
        if (lead.y > -kLeastLead) return;
        meeting += lead;
    }

    // Set before the knight leaves, so a fireball that lands during the half-second leap does no
    // harm to the floor.
    fireball.lockedOn = true;
    playSfx(sfx::kMonsterAttackLockOn);
    DataManager::getInstance().addToCounter(keys::kFireballsLockedOn, 1);
    addLockOnMarks(*fireball.sprite);
    sendKnight(slot, meeting);
}

void BossAI::sendKnight(int slot, Vec2 meeting) {
    const Vec2 fireball = fireballs[slot].sprite->getPosition();
    const auto knight = Sprite::create("effects/Fireballs/knight.png");
    const float climb = knight->height() + Game::SCREEN_SIZE.height;
    const Vec2 start{Game::SCREEN_CENTER.x - 300 + rng::below(600), fireball.y - climb};
    attackLayer->add(knight, start, kKnightZ);
    // The knight starts `climb` points below the fireball, so the tilt is the arctangent of
    // sideways over upward distance, in degrees: 300 across and 1200 up give about 14.
    knight->setRotation(std::atan((fireball.x - start.x) / climb) * 180 / std::numbers::pi_v<float>);
    // Half the knight's height is taken off so that its top, where the explosion appears, ends
    // about 10 points above the meeting point.
    knight->run(sequence(moveTo(kLeapSeconds, meeting + Vec2(0, 10 - knight->height() / 2)),
                         callWithNode([this, slot](Node& self) { removeEnemyBtnCallback(self, slot); })));
}

void BossAI::removeEnemyBtnCallback(Node& knight, int slot) {
    AudioManager& audio = AudioManager::getInstance();
    const Fireball& fireball = fireballs[slot];
    audio.stopSfx();
    stopAndFade(&knight);
    stopAndFade(fireball.sprite.get());
    stopAndFade(fireball.shadow.get());

    const auto explosion = knight.add(createExplosion(), {knight.width() / 2, knight.height()});
    explosion->setScale(0);
    // The slot is freed after the explosion, so until then the fireball still counts towards the
    // three and keeps the warning on.
    explosion->run(sequence(scaleTo(0.3f, 1), audio.playSfxWithAction(sfx::kExplosionSmall), fadeOut(0.5f),
                            call([this, &knight, slot] { removeRocketCallBack(knight, slot); })));

    // The reward is ten steps of the boss's regeneration.
    Game& game = Game::getInstance();
    const std::int64_t reward = saturatingMultiply(bossRules::regeneration(level), 10);
    // `pay` takes tenths, hence the second factor. Both products stop at the limit instead of
    // wrapping round.
    pay(saturatingMultiply(reward, kTenths));
    // An emptied slot gives (0, 0), which `getEnemyPoint` also answers when there is nothing to
    // report.
    enemyPoint = fireball.sprite ? fireball.sprite->getPosition() : Vec2();
    if (game.tutorialStatus == tutorial::kShootDown) game.tutorialStatus = tutorial::kShotDown;
}

void BossAI::removeRocketCallBack(Node& knight, int slot) {
    // The achievements go by the count before this one.
    const std::int64_t shotDown = DataManager::getInstance().addToCounter(keys::kFireballsShotDown, 1);
    AchManager::getInstance().unlockTiers(achievement::kFireballs, shotDown - 1);
    knight.removeFromParent();
    removeEnemy(slot);
}

// The slots.

void BossAI::removeEnemy(int slot) {
    // The slot is emptied first, while `gone` keeps the nodes alive for their removal, and
    // `isFireEnemy` below no longer counts it. On an empty slot just the warning is refreshed.
    const Fireball gone = std::exchange(fireballs.at(slot), {});
    if (gone.sprite) removeSpriteCallback(*gone.sprite);
    if (gone.shadow) removeSpriteCallback(*gone.shadow);
    Game::getInstance().bossAttackWarning = isFireEnemy();
}

void BossAI::removeAllEnemies() {
    for (int slot = 0; slot < std::ssize(fireballs); ++slot) {
        // By name, to spare the kill's own explosion.
        if (fireballs[slot].sprite) AudioManager::getInstance().stopSfx(sfx::kMonsterAttackAlert);
        removeEnemy(slot);
    }
    // Last, after the slots have let go of the sprites on it. Knights still in flight leave the
    // field with the layer.
    attackLayer->removeFromParent();
}

void BossAI::removeSpriteCallback(Sprite& sprite) {
    sprite.removeFromParent();
}

bool BossAI::isFireEnemy() const {
    return std::ranges::any_of(fireballs, [](const Fireball& fireball) { return fireball.sprite != nullptr; });
}

Vec2 BossAI::myEnemyPoint() const {
    std::optional<float> lowest;
    for (const Fireball& fireball : fireballs) {
        if (!fireball.sprite) continue;
        const float y = fireball.sprite->getPositionY();
        // The first fireball found is compared with itself, so no starting height is needed. With
        // fireballs at 900 and 1400 and a screen centre of 500, the answer is (0, 400).
        lowest = std::min(lowest.value_or(y), y);
    }
    return {0, lowest ? *lowest - Game::SCREEN_CENTER.y : 0};
}

Vec2 BossAI::fireballOnScreen() const {
    for (const Fireball& fireball : fireballs) {
        // This is the first slot in flight, not necessarily the lowest fireball that
        // `myEnemyPoint` goes by.
        if (fireball.sprite) return attackLayer->convertToWorldSpace(fireball.sprite->getPosition());
    }
    return attackLayer->convertToWorldSpace(getPosition());
}

Vec2 BossAI::getEnemyPoint() {
    // Reading clears the point, so each hit is reported once.
    return std::exchange(enemyPoint, {});
}

}  // namespace quorvane
