#include "scenes/tutorial/TutorialFinger.h"

#include "app/Game.h"
#include "app/Tutorial.h"
#include "battle/LayerManager.h"
#include "battle/boss/BossAI.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "floors/Drawer.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;
using namespace tutorial;

namespace {

/// The fingertip is this far above the picture's centre.
constexpr float kTipHeight = 48;

/// A point of the screen, given as on one of the design size, of something that stands on the field.
Vec2 onField(float x, float y) {
    return {Game::SCREEN_CENTER.x - Game::SCREEN_BASE_SIZE.width / 2 + x, Game::SCREEN_SAFE_BOTTOM + y};
}

/// The floors' menus slide out from the screen's right edge, however wide it is.
Vec2 inDrawer(float fromRight, float y) {
    return {Game::SCREEN_SIZE.width - fromRight, Game::SCREEN_SAFE_BOTTOM + y};
}

/// The same once the menu has slid open, which on a broader screen takes it further.
Vec2 inOpenDrawer(float fromRight, float y) {
    return inDrawer(fromRight + Drawer::travel() - Drawer::kTravel, y);
}

Vec2 altar() {
    return onField(320, 272);
}

Vec2 jobTab() {
    return inDrawer(36, 653);
}

Vec2 hireButton() {
    return inOpenDrawer(224, 700);
}

Vec2 damagePlate() {
    return onField(248, 612);
}

Vec2 buyButton() {
    return Game::SCREEN_CENTER - Vec2(0, 102);
}

Vec2 fireball() {
    return LayerManager::getInstance()->boss->fireballOnScreen();
}

}  // namespace

struct TutorialFinger::Move {
    int status;
    /// The hint step that calls for the move, and the one that it leaves. At step 0 the finger comes onto the screen.
    int fromStep, toStep;
    Vec2 (*control)();
    /// For coming in: after how long, and whether as a left hand.
    float wait = 0;
    bool mirrored = false;
};

const TutorialFinger::Move* TutorialFinger::findMove(int status, int step) {
    static constexpr Move kMoves[] = {
        {kFirstSummon, 0, kPointingAtAltar, altar, 0.7f},
        {kFirstHire, 0, kPointingAtTab, jobTab, 1.3f, true},
        {kFirstHire, kPointingAtTab + 1, kPointingAtAddButton, hireButton},
        {kFirstHire, kPointingAtAddButton + 1, 6, buyButton},
        {kFirstRepair, 0, kPointingAtPlate, damagePlate, 1.3f, true},
        {kFirstRepair, kPointingAtPlate + 1, 4, buyButton},
        {kShootDown, 0, kPointingAtFireball, fireball, 3.5f},
    };
    for (const Move& move : kMoves) {
        if (move.status == status && move.fromStep == step) return &move;
    }
    return nullptr;
}

TutorialFinger::TutorialFinger(Node& scene)
    : aim_(scene.add(Node::create(), mainZ::kDialogs)), fingerSprite(aim_->add(Sprite::create("UI/tap_finger.png"))) {
    aim_->setVisible(false);
}

void TutorialFinger::update(int status) {
    const Game& game = Game::getInstance();
    aim_->setVisible(game.tutorialArrowShown);
    if (status >= kTutorialFinished) return;

    if (const Move* move = findMove(status, game.tutorialHintStep)) start(*move);
    if (current_ && game.tutorialArrowShown) aim_->setPosition(current_->control());
}

void TutorialFinger::start(const Move& move) {
    const Vec2 rest{0, -kTipHeight};
    Vec2 from = aim_->getPosition() + fingerSprite->getPosition();
    fingerSprite->stopAllActions();
    if (move.fromStep == 0) {
        from = {Game::SCREEN_SIZE.width, -fingerSprite->height()};
        fingerSprite->setOpacity(0);
        fingerSprite->setScaleX(move.mirrored ? -1 : 1);
        fingerSprite->run(sequence(delay(move.wait), fadeIn(0.3f), moveTo(0.6f, rest)));
    } else {
        // A quick player may have used the control before the finger had come in.
        fingerSprite->setOpacity(255);
        fingerSprite->run(moveTo(0.3f, rest));
    }
    fingerSprite->setPosition(from - move.control());

    current_ = &move;
    Game::getInstance().tutorialArrowShown = true;
    Game::getInstance().tutorialHintStep = move.toStep;
}

}  // namespace quorvane
