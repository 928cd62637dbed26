/*
 * Assembles the main screen and owns its parts: the field, the dialogs, the header and buttons,
 * and the loading screen. Parts are built in a fixed order, because later ones are placed by the
 * bounds of earlier ones or hold references to them. Input is locked from the moment the loading
 * screen goes up until its callback comes. Touches are passed straight on to the field, and
 * entering the scene decides between an owed ending, the daily reward and the banner.
 */
#include "scenes/main/TitleScene.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "app/VideoReward.h"
#include "app/widgets/CommonDialog.h"
#include "battle/LayerManager.h"
#include "battle/field/GameNode.h"
#include "battle/shop/PopUpDialogForLayer.h"
#include "battle/special/SpecialUnitOpening.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scenes/StageMusic.h"
#include "scenes/dialogs/ModalDialog.h"
#include "scenes/dialogs/RateUsPanel.h"
#include "scenes/dialogs/casino/ConsinoDialog.h"
#include "scenes/dialogs/crystal/CrystalDialog.h"
#include "scenes/dialogs/login/LoginBonusDialog.h"
#include "scenes/dialogs/record/RecordDialog.h"
#include "scenes/dialogs/video/VideoOfferDialog.h"
#include "scenes/hud/BossHpDisplay.h"
#include "scenes/hud/Header.h"
#include "scenes/hud/LoadingScreen.h"
#include "scenes/hud/SideButtons.h"
#include "scenes/hud/SpecialUnitCounter.h"
#include "scenes/hud/VideoButton.h"
#include "scenes/main/SummonStage.h"
#include "scenes/main/ZOrder.h"
#include "scenes/tutorial/TutorialDialog.h"
#include "scenes/tutorial/TutorialDriver.h"
#include "scenes/victory/KillBossScene.h"
#include "services/HouseAdAddress.h"

namespace quorvane {

using namespace engine;

Handle<Scene> TitleScene::scene() {
    return Scene::create("TitleScene", create());
}

// The constructor builds nothing, so a scene made without the init call here would have no field
// for its touch handlers to reach.
Handle<TitleScene> TitleScene::create() {
    auto layer = std::make_shared<TitleScene>();
    layer->init();
    return layer;
}

// Defined here, where the types held by the unique pointers are complete, as destroying them
// requires.
TitleScene::TitleScene() = default;

TitleScene::~TitleScene() {
    // The listeners are plain pointers to this scene and must not outlive it.
    Game::getInstance().setGameCenterListener(nullptr);
    Game::getInstance().setSocialShareListener(nullptr);
    AdsManager::getInstance().clearListeners();
    // A newer scene may have put itself here in its own init, and its entry has to stay.
    if (_instance == this) _instance = nullptr;
}

void TitleScene::init() {
    Game& game = Game::getInstance();
    game.signInGameCenter();
    game.applyLanguage();
    AdsManager::getInstance().getHomeAdImg(houseAdListUrl());

    _instance = this;
    tutorialStatusCopy = game.tutorialStatus;
    soundOn = AudioManager::getInstance().getAudio();
    screenshotCooldown = Game::loadCooldown(keys::kScreenshotCooldown, kShareBonusSeconds);
    initNeededPower();

    // The field and the dialogs come before the furniture, which dereferences gameNode,
    // consinoDialog and tutorialDialog.
    addField();
    addDialogs();
    showLoadingScreen();
    addFurniture();
    initAppiraterDialog();
    specialUnitOpening = std::make_unique<SpecialUnitOpening>();
    add(specialUnitOpening->init(), mainZ::kDialogs);
    spUnitinit();
    setupAnimation();
    setUpRanking();
    game.setGameCenterListener(this);
    game.setSocialShareListener(this);
    setupMovieBtn();
    setupFwkAds();
    // The last run may have ended on a video's reward before its dialog was closed.
    videoReward::settleAll();

    setTouchMode(TouchMode::observe);
    scheduleUpdate();
    // Wrapped in an action, so the callback comes when the scene runs its actions and not from
    // inside init.
    run(call([this] { moraleAddSpeedCallback(); }));
}

void TitleScene::addField() {
    gameNode = std::make_unique<GameNode>();
    gameNode->init();
    add(gameNode->baseNode, mainZ::kField);
    // The shop's popup belongs to the field's layer manager but is added to the scene itself,
    // which gives it a depth of its own apart from the field's.
    add(gameNode->layerManager->popup->rootNode, mainZ::kShop);
}

void TitleScene::addDialogs() {
    crystalDialog = std::make_unique<CrystalDialog>();
    crystalDialog->initDialog();
    add(crystalDialog->root, mainZ::kCrystalDialog);

    tutorialDialog = std::make_unique<TutorialDialog>();
    tutorialDialog->init();
    add(tutorialDialog->root, mainZ::kDialogs);

    recordDialog = std::make_unique<RecordDialog>();
    recordDialog->init();
    add(recordDialog->root, mainZ::kDialogs);

    consinoDialog = std::make_unique<ConsinoDialog>();
    consinoDialog->init();
    // Hidden before its three nodes join the scene. The popups lie at the dialogs' depth, the view
    // and tiles at the casino's.
    consinoDialog->hide();
    add(consinoDialog->casinoView, mainZ::kCasino);
    add(consinoDialog->popupLayer, mainZ::kDialogs);
    add(consinoDialog->tileLayer, mainZ::kCasino);
}

void TitleScene::addFurniture() {
    // The header's bounds place the buttons, and both together limit the casino's popups, so this
    // order has to stay.
    header = std::make_unique<Header>(*this);
    buttons = std::make_unique<SideButtons>(*this, header->bounds());
    consinoDialog->keepPopupsUnder(header->bounds().bottom(), buttons->columnBox());
    gameNode->keepCasinoButtonRightOf(buttons->columnRight());
    hpDisplay = std::make_unique<BossHpDisplay>(*this, header->bounds());
    // The driver gets references to the dialog and the field, so neither may be replaced while it
    // lives.
    tutorialDriver_ = std::make_unique<TutorialDriver>(*this, *tutorialDialog, *gameNode);
    hiddenBossFlash = add(Sprite::create("BG/bg_hidden_boss.png"), Game::SCREEN_CENTER, mainZ::kFlash);
    hiddenBossFlash->setOpacity(0);
    setLabelColor();
}

void TitleScene::initNeededPower() {
    neededPower = {0, 25, 100, 1'000, 7'500, 40'000, 200'000, 750'000, 5'000'000, 75'000'000};
}

void TitleScene::onEnter() {
    // An ending that the last run never reached comes first; what opens on entering waits until it is over.
    if (KillBossScene::playOwedEnding()) return;
    // During the tutorial there is neither a daily reward nor a banner; the check is made again at
    // the next entering.
    if (!isTutorialFinished()) return;
    checkDailyReward();
    AdsManager::getInstance().showBanner(banner::kStrip);
}

void TitleScene::pushKillScreen(Handle<Picture> field) {
    // Reads the header and the buttons, so it can be called only once addFurniture has run.
    Director::getInstance().pushScene(KillBossScene::scene(field, header->bounds().bottom(), buttons->columnBox()));
}

void TitleScene::holdOffersOutOfPicture(bool out) {
    videoButton->holdOutOfPicture(out);
}

void TitleScene::showLoadingScreen() {
    loadingScreen_ = std::make_unique<LoadingScreen>(*this, [this] { loadingCallback(); });
    loading = Game::getInstance().inputLocked = true;
}

void TitleScene::loadingCallback() {
    loading = Game::getInstance().inputLocked = false;
    // This destroys the screen whose callback is running, so that screen must not touch its own
    // members after the call.
    loadingScreen_.reset();
    playStageMusic();
}

// The answer is true whatever the field did with the touch, so that its later phases are reported
// here too.
bool TitleScene::onTouchBegan(const Touch& touch) {
    gameNode->onTouchBegan(touch);
    return true;
}

void TitleScene::onTouchMoved(const Touch& touch) {
    gameNode->onTouchMoved(touch);
}

void TitleScene::onTouchEnded(const Touch& touch) {
    gameNode->onTouchEnded(touch);
}

void TitleScene::onTouchCancelled(const Touch& touch) {
    gameNode->onTouchCancelled(touch);
}

void TitleScene::showMsgBox(const std::string& text) {
    showNotice(messageBox_, *this, mainZ::kMessageBox, text);
}

void TitleScene::fadeInEffect() {
    // The flash sprite stays in the scene for good, and only its opacity changes between 0 and
    // full.
    hiddenBossFlash->run(fadeIn(1));
}

void TitleScene::fadeOutEffect() {
    hiddenBossFlash->run(fadeOut(1));
}

// Scales a draw by 2^-31 into a fraction of the range: a draw of 2^30 is 0.5, so from 2 to 6 it
// gives 4. As a float, a draw of 2^31 - 1 rounds up to 2^31, so the result can be `to` itself and
// callers must not count on staying below it.
float TitleScene::fgRangeRand(float from, float to) {
    return from + (to - from) * std::ldexp(static_cast<float>(rng::next()), -31);
}

}  // namespace quorvane
