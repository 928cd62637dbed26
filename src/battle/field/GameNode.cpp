/*
 * Runs the battle field: it builds the scrolling view of the tower, drives it each frame and leads
 * from one boss to the next. baseNode carries the scroll view, plinth and warning strips, while
 * battleNode is the scrolled content with the scenery. Each update lets the layer manager go
 * first; its bossKilled flag then brings the next boss, and the victory screen follows a second
 * later. Touches go on to the layer manager together with the scroll offset.
 */
#include "battle/field/GameNode.h"

#include <algorithm>
#include <utility>

#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/Tutorial.h"
#include "app/widgets/PagedScrollView.h"
#include "battle/LayerManager.h"
#include "battle/field/Scenery.h"
#include "battle/field/WarningStrips.h"
#include "engine/action/Actions.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kPlinthZ = 1, kWarningZ = 500;
/// What the banner takes of the screen below the field, and the header above it.
constexpr float kBannerHeight = 55, kHeaderHeight = 140;
constexpr float kKillScreenDelay = 1;
constexpr float kCasinoCurtainSeconds = 4.2f;

}  // namespace

GameNode::GameNode() = default;
// Defaulted here, where the types behind the unique_ptr members are complete, as their deletion
// requires.
GameNode::~GameNode() = default;

void GameNode::init() {
    // The order matters: the scenery draws on battleNode, the strips hang on baseNode, and the
    // scroll view takes battleNode as its content and must exist before the plinth reads its
    // position.
    layerManager = std::make_unique<LayerManager>();
    layerManager->init();
    baseNode = Node::create();
    battleNode = Node::create();
    scenery_ = std::make_unique<Scenery>(*battleNode);
    addCasinoButton();
    addWarningEffect();
    layerManager->addLayerByScene(battleNode);
    scenery_->ShowBG(Scenery::backgroundOf(Game::getInstance().bossType));
    createScrollView();
    addPlinth();
    layerManager->addScrollViewForPos(scrollView);
}

void GameNode::addWarningEffect() {
    warningStrips_ = std::make_unique<WarningStrips>(baseNode->add(Node::create(), kWarningZ));
}

void GameNode::createScrollView() {
    const Size viewSize{Game::SCREEN_SIZE.width, Game::SCREEN_SAFE_TOP - kBannerHeight - kHeaderHeight};
    scrollView = baseNode->add(PagedScrollView::create(viewSize), {0, Game::SCREEN_SAFE_BOTTOM + kBannerHeight});
    fitScrollViewToTower();
    scrollView->setDirection(ScrollView::Direction::vertical);
    scrollView->setBounceable(false);
    scrollView->setSnapEnable(false);
    scrollView->setDelegate(this);
    scrollView->addTouchableLayer(MainScreen::getInstance());
    scrollView->getContainer().addChild(battleNode);
}

/// Dresses the strip under the field, which the banner does not always cover.
void GameNode::addPlinth() {
    const Vec2 fieldBottom{Game::SCREEN_CENTER.x, scrollView->getPositionY()};
    baseNode->add(Sprite::create("BG/field_plinth.png"), fieldBottom, kPlinthZ)->setAnchorPoint(anchors::top);
}

// Called at the start and again with each new boss, because the field's height depends on the open
// floors, whose number may have changed.
void GameNode::fitScrollViewToTower() {
    scrollView->setContainerSize({Game::SCREEN_SIZE.width, tower::fieldHeight(Game::getInstance().enabledFloors)});
}

void GameNode::update(float dt) {
    layerManager->update(dt);
    if (layerManager->bossKilled) bringNextBoss();
    warningStrips_->advance();
    moveToEnemyAction();
    // While a special unit is out the player cannot scroll, and the view is put back to the same
    // offset every frame.
    if (isSpecialUnitOut()) {
        scrollView->setTouchEnabled(false);
        jumpTo(GetMinOffsetY());
    }
    if (std::exchange(Game::getInstance().scrollToBottomRequest, false)) jumpTo(0);
    bringOpenedMenuIntoView();
    holdForTutorial();
}

void GameNode::bringNextBoss() {
    Game& game = Game::getInstance();
    fitScrollViewToTower();
    layerManager->enableCatByLv();
    // Cleared here, or update would bring yet another boss on the next frame.
    layerManager->bossKilled = false;
    game.bossAttackWarning = false;
    layerManager->addBossByLv(game.bossLevel);
    // The new boss is already added, but the old background stays until celebrateKill has taken
    // its picture.
    battleNode->run(after(kKillScreenDelay, [this] { celebrateKill(); }));
}

/// The field is rebuilt for the next boss behind the victory screen.
void GameNode::celebrateKill() {
    Game& game = Game::getInstance();
    // The picture comes first: the abyss fades in from nothing, and would leave it a black hole for a ground.
    captureAndSdImg();
    scenery_->ShowBG(Scenery::backgroundOf(game.bossType));
    scenery_->placeCitadel();
    moveToTop();
    if (game.tutorialStatus == tutorial::kFirstSummon) tutorial::advanceTo(tutorial::kFirstKill);
    layerManager->resumeAllCharAI();
    killScreenDue = game.inputLocked = false;
}

void GameNode::captureAndSdImg() {
    // Lets go of textures no longer in use before the capture needs room for a whole screen.
    PictureCache::getInstance().removeUnusedTextures();
    const Size size{std::trunc(Game::SCREEN_SIZE.width), std::trunc(Game::SCREEN_SIZE.height)};
    MainScreen& screen = *MainScreen::getInstance();
    screen.holdOffersOutOfPicture(true);
    auto field = Director::getInstance().captureScene(size);
    screen.holdOffersOutOfPicture(false);
    screen.pushKillScreen(std::move(field));
}

void GameNode::setWarningEnable(bool on) {
    warningStrips_->setShown(on);
}

void GameNode::setTouchEnable(bool on) {
    // The floors start out deaf, so the first call counts as a change.
    const bool changed = !std::exchange(touchStateSent_, true) || on != scrollView->isTouchEnabled();
    if (!changed) return;
    scrollView->setTouchEnabled(on);
    layerManager->setTouchEnable(on);
}

void GameNode::show() {
    // Drops a hide still waiting out its 4.2 seconds, which would otherwise make the field vanish
    // after it was shown.
    baseNode->stopAllActions();
    jumpTo(0);
    baseNode->setVisible(true);
}

void GameNode::hide() {
    baseNode->run(sequence(delay(kCasinoCurtainSeconds), disappear()));
}

void GameNode::consinoBtnCallback() {
    Game& game = Game::getInstance();
    // Only leaves a request, and ignores the press while input is locked; celebrateKill lifts that
    // lock.
    if (!game.inputLocked) game.casinoRequest = true;
}

bool GameNode::onTouchBegan(const Touch& touch) {
    layerManager->onTouchBegan(touch, GetOffsetY());
    return true;
}

void GameNode::onTouchMoved(const Touch& touch) {
    layerManager->onTouchMoved(touch, GetOffsetY());
}

void GameNode::onTouchEnded(const Touch& touch) {
    layerManager->onTouchEnded(touch, GetOffsetY());
}

void GameNode::onTouchCancelled(const Touch& touch) {
    layerManager->onTouchCancelled(touch, GetOffsetY());
}

}  // namespace quorvane
