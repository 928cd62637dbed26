/*
 * Builds the hero's sprites and drives him from state to state. After init has made the root,
 * createSH lays out a new fight, and process, run each frame, starts the next move once his sprite
 * has no running action or, while he attacks, once attackWait is used up. The length of an
 * animation therefore decides when the next move begins. The sprites hang on root or on
 * effectLayer inside it, until resetData takes them off.
 */
#include "battle/special/SuperHero.h"

#include <utility>

#include "app/Game.h"
#include "battle/BattleRules.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kFrontZ = 500;
/// On top of a second of the tower's work.
constexpr int kStrikeBonus = 50;

}  // namespace

Handle<Node> SuperHero::init() {
    root = Node::create();
    effectLayer = root->add(Node::create(), kFrontZ);
    return root;
}

void SuperHero::createSH(Vec2 bossPosition, Size size, float delay) {
    const Game& game = Game::getInstance();
    state = State::appearing;
    lastHitPending = false;
    // The boss's position and the side must be set before addHero and addTapSign, which place
    // their sprites by them.
    bossPoint = bossPosition;
    bossSize = size;
    side = rng::below(2) == 1;
    attackBossScore = saturatingAdd(battleRules::powerPerSecond(game.battlePower, game.morale), kStrikeBonus);
    addHero(delay);
    addTapSign(delay);
    createHitCourtFrame();
}

void SuperHero::addHero(float delay) {
    heroSprite = root->add(Sprite::create("Super Hero/SH_appear01.png"), kFrontZ);
    const int groundY = tower::floorTop(Game::getInstance().enabledFloors) - 118;
    // He appears opposite the side he will fight on: with side true he starts 110 left of the
    // screen's centre, and his first dash carries him across to the boss's right.
    heroSprite->setPosition({Game::SCREEN_CENTER.x - 110 * sideSign(), groundY + heroSprite->height() / 2});
    heroSprite->setScale(-sideSign(), 1);
    heroSprite->setOpacity(0);
    // The parameter hides the engine's delay, hence the qualified name. The closing wait keeps the
    // sprite busy, so process holds back the first dash for 0.6 seconds after he shows.
    heroSprite->run(sequence(engine::delay(delay), fadeIn(0), engine::delay(0.1f),
                             holdPicture("Super Hero/SH_appear02.png", 0.25f), engine::delay(0.25f)));
}

void SuperHero::addTapSign(float delay) {
    tapSign = root->add(Sprite::create("Super Hero/tap_to_attack.png"), bossPoint);
    tapSign->setOpacity(0);
    // Hidden in two ways: the opacity waits for the delay, while the visibility is switched by
    // waitTap and attack.
    tapSign->setVisible(false);
    tapSign->run(repeatForever(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1))));
    tapSign->run(sequence(engine::delay(delay), fadeIn(0)));
}

void SuperHero::createHitCourtFrame() {
    const Game& game = Game::getInstance();
    hitCountFrame = effectLayer->add(Sprite::create("UI/SH_hit_count_frame.png"), kFrontZ);
    const int y = tower::floorTop(game.enabledFloors) + (game.checkScreenSize() ? -45 : 25);
    hitCountFrame->setPosition({Game::SCREEN_SIZE.width + hitCountFrame->width() / 2, y});
    // Zero opacity also marks the frame as not yet slid in, which slideInHitCount checks to run
    // only once per fight.
    hitCountFrame->setOpacity(0);
    hitCountLabel = DigitLabel::create("0", "UI/numbers/num_text_white_l.png", {88, 137}, ',');
    hitCountFrame->add(hitCountLabel, {150, 100}, kFrontZ)->setAnchorPoint(anchors::right);
}

void SuperHero::slideInHitCount() {
    if (hitCountFrame->getOpacity() > 0) return;
    hitCountFrame->setOpacity(255);
    hitCountFrame->run(easeInOut(moveTo(0.3f, {Game::SCREEN_CENTER.x + 30, hitCountFrame->getPositionY()}), 0.6f));
}

void SuperHero::showHitCount() {
    hitCountLabel->setString(std::to_string(hitCourt));
    // A quick tap can come during the last pulse, so that one is dropped and the scale set back
    // before a new one starts.
    hitCountLabel->stopAllActions();
    hitCountLabel->setScale(1);
    hitCountLabel->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
}

void SuperHero::process(float dt) {
    if (state == State::attacking) {
        // Tested before the subtraction, so he is ready again on the frame after the wait reaches
        // zero.
        if (attackWait <= 0) waitTap();
        attackWait -= dt;
        return;
    }
    // While he waits for a tap his endless ready animation makes this return, and after resetData
    // the null sprite does.
    if (!heroSprite || heroSprite->hasRunningActions()) return;

    if (state == State::appearing) {
        move();
    } else if (state == State::dashingIn) {
        waitTap();
    } else if (state == State::finalDash) {
        lastHitAction();
    }
}

void SuperHero::resetData() {
    // lastHitPending is left alone, because the last blow ends with this call and its result may
    // not have been collected yet; createSH clears it.
    state = State::none;
    attackWait = 0;
    hitCourt = 0;
    for (Handle<Sprite>* sprite : {&heroSprite, &tapSign, &hitCountFrame, &blackout}) {
        if (const auto gone = std::exchange(*sprite, nullptr)) gone->removeFromParent();
    }
    for (const auto& effect : std::exchange(effects, {})) effect->removeFromParent();
}

void SuperHero::moveNodeByBossAction(Vec2 bossPosition) {
    // bossPoint stays where the fight began, as positions inside root are relative to it. If the
    // boss moves 10 to the right, root moves by 10 and effectLayer by -10, so the hero follows and
    // the layer's contents stay still on screen.
    const Vec2 shift = state == State::appearing ? Vec2() : bossPosition - bossPoint;
    root->setPosition(shift);
    effectLayer->setPosition(-shift);
}

bool SuperHero::getLastHitAttack() {
    return std::exchange(lastHitPending, false);
}

Vec2 SuperHero::besideBoss(float gap, float rise) const {
    // Half the width is added to bring his near edge to the gap: with a gap of 50 and a picture
    // 200 wide, his middle is 150 from the boss's.
    return bossPoint + Vec2(sideSign() * (gap + heroSprite->width() / 2), rise);
}

void SuperHero::faceBoss() {
    heroSprite->setScale(sideSign(), 1);
}

Action SuperHero::dashTo(Vec2 target) {
    const Action run = animate(Animation::numbered("Super Hero/SH_dash{:02}.png", 1, 2, 0.15f));
    // Four runs of two 0.15-second pictures last 1.2 seconds, longer than the move, so the next
    // state waits for the pictures.
    return easeInOut(spawn(repeat(run, 4), moveTo(1, target)), 2);
}

Action SuperHero::holdPicture(std::string_view path, float seconds) {
    return animate({{Picture::load(path)}, seconds});
}

Sprite& SuperHero::addEffect(Handle<Sprite> sprite, Vec2 position, float scale) {
    sprite->setScale(scale);
    // Effects that have faded out stay in the list, and on the field, until resetData.
    return *effects.emplace_back(root->add(std::move(sprite), position));
}

}  // namespace quorvane
