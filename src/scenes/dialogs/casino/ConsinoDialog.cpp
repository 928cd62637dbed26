/*
 * Runs a casino visit from the curtain of tiles to the request for the field. `show` fades the
 * tiles in and leads to `enterHall`; a chosen colour goes through `placeBet`, `startRoulette`,
 * `answerCallback` and `resultCallback`, the last three linked by actions that call the next step
 * when they end. `betPopupOpen` and `bet` carry the state between the steps and decide whether the
 * player may bet or leave. Closing the result takes the same way out as leaving without a bet, and
 * that way ends in a flag on `Game`, not in a call to `hide`.
 */
#include "scenes/dialogs/casino/ConsinoDialog.h"

#include <utility>

#include "ads/AdsManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/widgets/DialogParts.h"
#include "battle/SummonKind.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

/// The fanfare's head start, on the way in and on the way out.
constexpr float kDoorSeconds = 1;
constexpr float kTileSeconds = 0.1f;
constexpr float kSpinFrameSeconds = 0.15f;
constexpr int kLeastWheelTurns = 18, kLeastBunnyHops = 36, kTurnSpread = 3;

/// Two frames in turn, `least` times or a little more.
Action flicker(std::string_view frames, int least, bool restoresPicture) {
    // The least count sets the shortest run: 18 passes of two frames at 0.15 s keep the wheel
    // turning for 5.4 s, and 36 passes keep a bunny hopping for 10.8 s, well past the wheel's
    // stop.
    const int times = least + rng::below(kTurnSpread);
    return repeat(animate(Animation::numbered(frames, 1, 2, kSpinFrameSeconds, restoresPicture)), times);
}

void swapBanners(int from, int to) {
    AdsManager::getInstance().hideBanner(from);
    AdsManager::getInstance().showBanner(to);
}

void awardSummon() {
    // A negative stored count is taken as 0, so a win always leaves at least one summon: -3
    // becomes 1. The sum is made in 64 bits, where adding 1 to the largest int cannot overflow.
    DataManager::getInstance().saveData(keys::kCasinoSummons, std::int64_t{std::max(summon::casinoSummons(), 0)} + 1);
}

void startCooldown() {
    Game::getInstance().casinoCooldown = kCasinoCooldownSeconds;
    DataManager::getInstance().saveData(keys::kCasinoCooldown, kCasinoCooldownSeconds);
}

/// The bet is settled the moment the colour is drawn, and so it is kept at once, the summon and the closed doors in
/// one commit: whoever sees the colour and closes the game finds the win, or the wait, when they come back.
void keepOutcome(bool lost) {
    if (!lost) awardSummon();
    startCooldown();
    Preferences::getInstance().commitAtOnce({keys::kCasinoSummons, keys::kCasinoCooldown});
}

}  // namespace

void ConsinoDialog::show() {
    constexpr float kCurtainSeconds = kTileSeconds * kTileCount;
    tileLayer->setVisible(true);
    menu_->setEnabled(true);
    for (int index = 0; index < kTileCount; ++index) {
        const float fadeSeconds = kTileSeconds * static_cast<float>(index);
        tiles_[index]->stopAllActions();
        // The tiles start together after the door delay and differ only in how long they fade:
        // tile 0 takes no time, tile 15 takes 1.5 s. They are therefore complete in index order,
        // the last one 0.1 s before the hall opens at 2.6 s.
        tiles_[index]->run(sequence(delay(kDoorSeconds), fadeIn(fadeSeconds)));
    }
    casinoView->run(after(kDoorSeconds + kCurtainSeconds, [this] { enterHall(); }));
}

void ConsinoDialog::enterHall() {
    // In one step, so that no frame falls between the tiles and the hall.
    for (const auto& tile : tiles_) tile->setOpacity(0);
    casinoView->setVisible(true);
    AudioManager::getInstance().playBgm(music::kCasino);
    swapBanners(banner::kStrip, banner::kRectangle);
    MainScreen::getInstance()->casinoShowing = true;
}

void ConsinoDialog::hide() {
    for (const auto& tile : tiles_) tile->stopAllActions();
    // The pending `enterHall` or `goToGameCallback` runs as an action on this node. Left running,
    // `enterHall` would make the hall visible again after it was hidden.
    casinoView->stopAllActions();
    casinoView->setVisible(false);
    tileLayer->setVisible(false);
}

void ConsinoDialog::popupBtnCallback() {
    // The first press finds false and leaves true behind, so further presses do nothing until the
    // popup is closed or the visit ends.
    if (std::exchange(betPopupOpen, true)) return;
    dialog::popUp(*betPopup_);
    playSfx(sfx::kCasinoChallengeButton);
}

void ConsinoDialog::closePopupBtnCallback() {
    betPopupOpen = false;
    betPopup_->setVisible(false);
    playSfx(sfx::kCloseButton);
}

void ConsinoDialog::placeBet(Bet colour) {
    bet = colour;
    // `betPopupOpen` is left set here, unlike in `closePopupBtnCallback`. The play button returns
    // with the result, and this flag is what keeps it from opening a second bet.
    betPopup_->setVisible(false);
    startRoulette();
    playSfx(sfx::kCasinoRedBlackButton);
}

void ConsinoDialog::startRoulette() {
    AudioManager& audio = AudioManager::getInstance();
    playButton_->setVisible(false);
    audio.playSfx(sfx::kCasinoRouletteStart);
    // The answer is drawn only when the wheel's passes and the stopping sound are through, since
    // the call is the sequence's last step.
    roulette_->run(sequence(flicker("casino/obj_roulette_{:02}.png", kLeastWheelTurns, false),
                            audio.playSfxWithAction(sfx::kCasinoRouletteStop), call([this] { answerCallback(); })));
    for (const auto& bunny : bunnies_) bunny->run(flicker("casino/bunny_{:02}.png", kLeastBunnyHops, true));
}

void ConsinoDialog::answerCallback() {
    // The draw does not look at the bet. With a bet on red, a 0 draws red and wins, and a 1 draws
    // black and loses.
    const Bet drawn = rng::below(2) == 0 ? Bet::red : Bet::black;
    const bool lost = bet != drawn;
    keepOutcome(lost);
    Sprite& caption = drawn == Bet::red ? *redCaption_ : *blackCaption_;
    caption.setOpacity(0);
    caption.run(sequence(fadeIn(0.2f), delay(2), fadeOut(0.2f), call([this, lost] { resultCallback(lost); })));
}

void ConsinoDialog::resultCallback(bool lost) {
    AudioManager& audio = AudioManager::getInstance();
    audio.stopBgm();
    audio.playBgm(lost ? music::kCasinoLose : music::kCasinoWin);
    playButton_->setVisible(true);
    dressResult(lost);
    dialog::popUp(*resultPopup_);
}

void ConsinoDialog::closeResultBtnCallback() {
    // Both must be cleared first, because `consinoBtnCallback` refuses to leave while a bet is
    // set.
    bet = Bet::none;
    resultPopup_->setVisible(false);
    consinoBtnCallback();
}

void ConsinoDialog::consinoBtnCallback() {
    if (betPopup_->isVisible() || bet != Bet::none) return;
    playSfx(sfx::kCasinoStart);
    AudioManager::getInstance().stopBgm();
    // Keeps the hall's menu from taking taps during the second before the field is requested;
    // `show` enables it again.
    menu_->setEnabled(false);
    casinoView->run(after(kDoorSeconds, [this] { goToGameCallback(); }));
}

void ConsinoDialog::goToGameCallback() {
    betPopupOpen = false;
    Game::getInstance().casinoRequest = true;
    swapBanners(banner::kRectangle, banner::kStrip);
}

}  // namespace quorvane
