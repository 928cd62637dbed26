/*
 * Builds the boss of a level, keeps its hit-point frame in view and moves it about. `create` comes
 * first: it settles the level, the type and `createPoint`, on which the shadow, the glow, the
 * walk-in and the strolls all rely. Sprite and shadow are separate nodes given matching moves, so
 * their timings have to agree. Looks, sizes and frame counts come from the type's traits.
 */
#include "battle/boss/BossAI.h"

#include <fmt/format.h>

#include <cmath>

#include "app/AchManager.h"
#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/StoreKeys.h"
#include "battle/RandomStep.h"
#include "battle/boss/BossHpFrame.h"
#include "battle/boss/BossRules.h"
#include "battle/boss/BossTypes.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/render/Picture.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kFrameSeconds = 0.25f;
constexpr Vec2 kWalkInFrom{0, 1000};
constexpr int kFirstLevelWithAdBreak = 3;

// Once the rare bosses are cleared, the last Dark Lord comes before both story and chance until
// the true ending has been seen. Otherwise the story's type for the level wins, and a random one
// is drawn where the story has none.
int chooseType(int level) {
    const bool trueEndingSeen = Game::getInstance().trueEndingSeen;
    if (BattleRecManager::getInstance().isClearRareBoss() && !trueEndingSeen) {
        AchManager::getInstance().unlockOnce(achievement::kAllRareBosses);
        AchManager::getInstance().saveData();
        return kLastDarkLordType;
    }
    const std::optional<int> inStory = bossRules::storyType(level);
    return inStory ? *inStory : bossRules::drawnType(rng::next(), trueEndingSeen);
}

/// A level keeps the type that it was first given.
int typeOfLevel(int level) {
    DataManager& data = DataManager::getInstance();
    int type = data.loadData(keys::bossType(level), 0);
    // A missing entry loads as 0, which is out of range just like a damaged value, so both lead to
    // a new choice. Saving it keeps a drawn boss from changing at the next load.
    if (type < 1 || type > kBossTypeCount) type = chooseType(level);
    data.saveData(keys::bossType(level), type);
    return type;
}

}  // namespace

void BossAI::init(std::function<void()> blast) {
    blast_ = std::move(blast);
}

Handle<Sprite> BossAI::create(int bossLevel) {
    Game& game = Game::getInstance();
    level = bossLevel;
    // Set before any picture is loaded, since `picturePath` and `traits` go by `type`.
    game.bossType = type = typeOfLevel(level);
    // The same object served the level before, so its flags and unpaid hits must not carry over.
    idleAnimated = moving = dying = dead = false;
    unpaidHits_ = 0;

    bossSprite = Sprite::create(picturePath("idle01"));
    bossSprite->setAnchorPoint({0.5f, traits().anchorY});
    bossSprite->setScale(traits().scale);
    const float height = bossSprite->height() * traits().scale;
    // With the summit at 2000, a scaled height of 300 and no lift, the boss's place is at 2000 -
    // 300 - 50 = 1650.
    createPoint = {Game::SCREEN_CENTER.x, tower::summit(game.enabledFloors) - height - 50 + traits().lift};
    // A missing entry reads as true, so a new boss starts 1000 points above its place and waits
    // there for `moveToCreatePoint`.
    const bool walksIn = DataManager::getInstance().loadData(keys::bossCreated(level), true);
    bossSprite->setPosition(walksIn ? createPoint + kWalkInFrom : createPoint);

    createHpBar();
    return bossSprite;
}

Handle<Sprite> BossAI::createShadow() {
    shadowSprite = Sprite::create(picturePath("shadow"));
    shadowSprite->setPosition(bossSprite->getPosition());
    shadowSprite->setAnchorPoint(bossSprite->getAnchorPoint());
    shadowSprite->setScale(traits().scale);
    return shadowSprite;
}

Handle<Sprite> BossAI::createShield() {
    regenEffect = Sprite::create("effects/regen01.png");
    // Placed by `createPoint` rather than by the sprite, which may still be waiting high above.
    regenEffect->setPosition(createPoint + Vec2(0, 60));
    regenEffect->setAnchorPoint(bossSprite->getAnchorPoint());
    regenEffect->setOpacity(0);
    shieldY = saturate<int>(regenEffect->getPositionY() - regenEffect->height() / 2);
    return regenEffect;
}

void BossAI::update(float /*dt*/) {
    placeHpFrame();
    hpFrame->keepNumbersOnScreen();
}

/// At the top of the picture, or as near to it as the header leaves in view.
void BossAI::placeHpFrame() {
    const float scale = traits().scale;
    const float headroom = type >= kFirstRareType ? 100 : 0;
    const float overHead = bossSprite->height() * scale - headroom;

    // While the boss walks in from above, the frame comes with it.
    const float y = std::min(bossSprite->getPositionY(), createPoint.y + kStrollRange);
    // Strolls rise by less than the cap of 60, so it matters just for the walk-in: the bottom is
    // then reckoned lower than it is, which lets the frame stay on the boss instead of being held
    // down under the header.
    const float pictureBottom = y - bossSprite->height() * traits().anchorY * scale;
    const float fieldTop = tower::fieldHeight(Game::getInstance().enabledFloors) - hpFrameLimitDrop_;
    const float underHeader = fieldTop - Game::SCREEN_SAFE_BOTTOM - hpFrame->height() / 2;
    // The frame sits in the sprite's own space, so the limit in the field is taken from the
    // picture's bottom and divided by the scale.
    hpFrame->setPosition({bossSprite->width() * scale / 2, std::min(overHead, (underHeader - pictureBottom) / scale)});
}

void BossAI::showHpFrame(bool shown) {
    hpFrame->setVisible(shown);
}

void BossAI::hideNumbersMeeting(const std::vector<Rect>& screenBoxes) {
    hpFrame->hideNumbersMeeting(screenBoxes);
}

Rect BossAI::hpFrameArea() const {
    // A hidden ancestor hides the frame too, even while its own flag says visible.
    for (const Node* node = hpFrame.get(); node; node = node->getParent())
        if (!node->isVisible()) return {};
    return hpFrame->screenBox();
}

void BossAI::playIdleAnimation() {
    bossSprite->stopAllActions();
    shadowSprite->stopAllActions();
    // While this is set, `moveAction` leaves the boss in place; types with a single idle picture
    // stroll instead.
    idleAnimated = traits().idleFrames > 1;
    if (!idleAnimated) return;
    bossSprite->run(
        repeatForever(sequence(frames("idle", traits().idleFrames, kFrameSeconds), frames("idle", 1, kFrameSeconds))));
}

void BossAI::moveToCreatePoint() {
    const Action arrive = moveTo(1, createPoint);
    bossSprite->run(sequence(delay(1), spawn(frames("walk", traits().walkFrames, kFrameSeconds), arrive)));
    // The ad break hangs on the shadow's sequence, 1 + 1 + 2 = 4 seconds after the start.
    // `playIdleAnimation` stops the actions of both nodes, so calling it earlier would cut off the
    // walk and the break.
    shadowSprite->run(sequence(delay(1), arrive, after(2, [this] { nendForNowBossCallBack(); })));
}

void BossAI::nendForNowBossCallBack() const {
    if (level >= kFirstLevelWithAdBreak) MainScreen::getInstance()->showAdBreak();
}

void BossAI::moveAction() {
    // Waiting for running actions to end also keeps a stroll from starting during the walk-in.
    if (moving || dying || idleAnimated || bossSprite->hasRunningActions()) return;
    moving = true;

    // The rare bosses glide, and keep their "walk" pictures for the strike at the far end.
    const bool rare = type >= kFirstRareType;
    const Action walk = frames(rare ? "idle" : "walk", traits().walkFrames, kFrameSeconds);
    // Both forms last a second, 4 * 0.2 + 0.2 for the rare bosses, to match the shadow's fixed
    // pause of 1.
    const Action linger = rare ? sequence(frames("walk", 4, 0.2f), call(blast_), delay(0.2f)) : delay(1);

    const Vec2 target = strollTarget();
    const bool right = target.x > bossSprite->getPositionX();
    const Action out = moveTo(1, target), back = moveTo(1, createPoint);
    face(right);
    bossSprite->run(sequence(spawn(walk, out), linger, call([this, right] { face(!right); }), spawn(walk, back),
                             call([this] { moving = false; })));
    shadowSprite->run(sequence(out, delay(1), back));
}

// The Dark Lords get their own place as target, so they go through the motions on the spot. For
// the others the step counts from where they stand, which is their place again after each stroll.
Vec2 BossAI::strollTarget() const {
    const Vec2 step = randomStep(0, kStrollRange);
    if (type == kDarkLordType || type == kLastDarkLordType) return createPoint;
    return bossSprite->getPosition() + step;
}

/// The pictures look left. The frame is mirrored back, so that it can still be read.
void BossAI::face(bool right) {
    const float scale = traits().scale;
    const float scaleX = right ? -scale : scale;
    bossSprite->setScale(scaleX, scale);
    shadowSprite->setScale(scaleX, scale);
    // The inverse cancels the sprite's scale: at 0.8 and facing right, the sprite has -0.8 and the
    // frame -1.25, which multiply to 1.
    hpFrame->setScale(1 / scaleX, 1 / scale);
}

Vec2 BossAI::getPosition() const {
    return bossSprite->getPosition();
}

Size BossAI::getBossSpSize() const {
    // Taken from the traits and not from the sprite's scale, whose x is negative while it faces
    // right.
    return {bossSprite->width() * traits().scale, bossSprite->height() * traits().scale * traits().heightFactor};
}

int BossAI::getAttackArea() const {
    return traits().attackArea;
}

float BossAI::getAttackScaleY() const {
    return traits().attackScaleY;
}

int BossAI::addLayerY() const {
    return traits().layerY;
}

bool BossAI::onTouchBossForSpecialUnit(const Touch& touch, float offsetY) const {
    const Size band{std::trunc(Game::SCREEN_SIZE.width / 2), std::trunc(bossSprite->height() / 2 + 100)};
    return tower::isWithinReach(touch.location, getPosition(), band, offsetY);
}

const BossType& BossAI::traits() const {
    return bossTypeInfo(type);
}

// Type 3 and "idle01" give "Boss/03/03_idle01.png".
std::string BossAI::picturePath(std::string_view name) const {
    return fmt::format("Boss/{0:02}/{0:02}_{1}.png", type, name);
}

Action BossAI::frames(std::string_view name, int count, float frameTime) const {
    // The doubled braces leave a placeholder for the frame number: "idle" becomes "idle{:02}", and
    // `picturePath` passes it on untouched for `numbered` to fill in.
    return animate(Animation::numbered(picturePath(fmt::format("{}{{:02}}", name)), 1, count, frameTime, true));
}

}  // namespace quorvane
