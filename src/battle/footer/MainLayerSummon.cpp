/*
 * Carries a summon from the tap on the altar to the return of the controls. Taps charge the power
 * bar until it is full; `summonMonster` then locks input, and steps timed on `timeline_` follow.
 * An altar summon goes through `setFireCallback`, `disableCannonCallback` and
 * `idleCannonCallback`, while a crystal summon calls the dragon and skips the firing. `status`
 * records the stage and is what other code can read through `getStatus`.
 */
#include "app/AchManager.h"
#include "app/AudioManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/MainScreen.h"
#include "app/SoundNames.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "battle/SummonKind.h"
#include "battle/footer/FooterRules.h"
#include "battle/footer/MainLayer.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/ui/Menu.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kIncantationSeconds = 0.5f;
/// Keeps the summon's name clear of the spirit, which rises from the altar in front of it.
constexpr float kBannerLift = 300;

void countSummon() {
    Game& game = Game::getInstance();
    // Saturating, so the count stops at its maximum instead of overflowing.
    game.battleSummons = saturatingAdd(game.battleSummons, 1);
    DataManager::getInstance().saveData(keys::kSummons, game.battleSummons);
    AchManager::getInstance().unlockTiers(achievement::kSummons, game.battleSummons);
}

}  // namespace

void MainLayer::cannonbtnCallback() {
    if (Game::getInstance().inputLocked || !altar_->isEnabled() || status != Status::idle) return;
    AudioManager& audio = AudioManager::getInstance();
    audio.playSfx(sfx::kSummonChargeTap);
    shake();
    scenery_.pray();
    // From an empty bar it takes 20 quick taps to get past this line.
    if (!powerBar_.charge()) return;

    audio.playSfx(sfx::kSummonChargeComplete);
    altar_->setEnabled(false);
    summonMonster(false);
}

void MainLayer::shake() {
    // Gives an offset from -4 to 5 on either axis.
    const int x = rng::below(10) - 4;
    const int y = rng::below(10) - 4;
    footerNode_->setPosition({});
    // Drops an unfinished shake, so a quick second tap starts from rest. The summon's steps run on
    // `timeline_` and aren't touched.
    footerNode_->stopAllActions();
    footerNode_->run(sequence(moveTo(0.05f, {x, y}), moveTo(0.05f, {})));
}

void MainLayer::btnCrystalCallBack() {
    const Game& game = Game::getInstance();
    if (game.inputLocked || game.crystalSummonActive) return;
    playSfx(sfx::kCrystalTap);
    MainScreen::getInstance()->showCrystalDialog();
}

void MainLayer::summonMonster(bool crystal) {
    Game& game = Game::getInstance();
    status = Status::summoning;
    // The panel's grip and the game's input go off together here; `idleCannonCallback` restores
    // both after an altar summon.
    touchEnabled = false;
    game.inputLocked = true;
    scenery_.lightCircle();
    // Empties the charge before `disableCannonCallback` looks at it, since anything left there
    // would end the summon in `chargeLeft`.
    powerBar_.spend();
    countSummon();
    if (game.tutorialHintStep == tutorial::kPointingAtAltar) tutorial::dismissHint();

    if (crystal) {
        timeline_->run(after(kIncantationSeconds, [this] {
            MainScreen::getInstance()->summonDragon();
            disableCannonCallback(true);
        }));
    } else {
        game.scrollToBottomRequest = true;
        timeline_->run(after(kIncantationSeconds, [this] { setFireCallback(); }));
    }
}

void MainLayer::setFireCallback() {
    const Game& game = Game::getInstance();
    status = Status::firing;
    addCannonFire();
    // The length follows the open floors at the moment of firing, not at the tap.
    const float seconds = footerRules::summonSeconds(game.enabledFloors, game.crystalSummonActive);
    timeline_->run(after(seconds, [this] { disableCannonCallback(false); }));
}

void MainLayer::addCannonFire() {
    // Undoes the switch-off made by the last tap. Taps are still refused, because the status is
    // already `firing` and input is locked.
    altar_->setEnabled(true);
    scenery_.rest();
    // For a courtyard 400 high, the banner's top is 600 + 20 + 300 = 920.
    effect_.play(summon::currentKind(), scenery_.size().height * 1.5f + 20 + kBannerLift);
}

void MainLayer::removeSpriteCallback(Node& sprite) {
    sprite.removeFromParent();
}

void MainLayer::disableCannonCallback(bool crystal) {
    // Returns before the clean-up, so the effect, the circle and the input lock stay as they are.
    if (powerBar_.isCharged()) {
        status = Status::chargeLeft;
        return;
    }
    status = Status::finishing;
    // Run as an action rather than called directly, which keeps `finishing` as a stage of its own
    // before `idle`.
    timeline_->run(call([this, crystal] { idleCannonCallback(crystal); }));
    effect_.clear();
    enableAltar(true);
}

void MainLayer::idleCannonCallback(bool crystal) {
    status = Status::idle;
    scenery_.dimCircle();
    powerBar_.hide();
    // The dragon has only just set out: the main scene gives the controls back when it has struck.
    if (crystal) return;
    touchEnabled = true;
    Game::getInstance().inputLocked = false;
}

}  // namespace quorvane
