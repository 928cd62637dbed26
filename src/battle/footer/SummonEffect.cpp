/*
 * Plays the show of a summon: the screen darkens, a cry gives way to the summon's name, a circle
 * appears at the top of the tower, and bombs or a scythe strike there. `play` starts everything at
 * once, and the order on screen comes from the delays inside the actions, so the times of the
 * separate methods have to be changed together. Sprites are children of `node_`, which `build`
 * creates and `clear` empties for the next summon.
 */
#include "battle/footer/SummonEffect.h"

#include <fmt/format.h>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/widgets/DialogParts.h"
#include "battle/SummonKind.h"
#include "battle/footer/FooterRules.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kShadeZ = -1, kBannerZ = 0, kCircleZ = 1, kBlowZ = 500, kSlashZ = 501;
constexpr int kCircleOpacity = 100;

constexpr int kBombCount = 10;
// The tenth bomb starts at 2 + 9 * 0.15 = 3.35 seconds and has faded by 4.
constexpr float kFirstBombAt = 2, kBombInterval = 0.15f;
/// Bombs burst on the points of a square grid around the circle.
constexpr int kGridPoints = 6, kGridPitch = 50;

constexpr float kScytheAt = 1.5f, kScytheSwing = 0.5f, kSlashesAt = 2.5f;

std::string effectPicture(int kind, std::string_view name) {
    return fmt::format("effects/summoneffects/summon_{:02}_{}.png", kind, name);
}

std::string bombPicture(int cannonType) {
    const int choices = footerRules::cannon(cannonType).bombPictures;
    // A lone picture has no number in its file name; with two, the name ends in `_01` or `_02`.
    if (choices == 1) return effectPicture(cannonType, "magic_bomb");
    return effectPicture(cannonType, fmt::format("magic_bomb_{:02}", rng::below(choices) + 1));
}

/// Each bomb cuts the last one off.
void playBombSound() {
    AudioManager& audio = AudioManager::getInstance();
    audio.stopSfx();
    // The sound belongs to the stored cannon type, and is left out while `casinoSummons()` is 1 or
    // more.
    if (summon::casinoSummons() < 1) audio.playSfx(footerRules::cannon(summon::cannonType()).bombSound);
}

Action soundAfter(float seconds, std::string_view name) {
    return sequence(delay(seconds), sfxAction(name));
}

}  // namespace

void SummonEffect::build(Node& parent, int z) {
    node_ = parent.add(Node::create(), z);
}

void SummonEffect::play(int kind, float bannerTop) {
    darken();
    announce(kind, bannerTop);
    // The circle is placed first because its middle is the target of the blow.
    const Vec2 target = drawCircle(kind);
    // Kinds up to the number of cannon types are those types themselves, so `kind` can be passed
    // on as one.
    if (kind <= summon::kCannonTypeCount) {
        rainBombs(kind, target);
    } else {
        strike(target);
    }
}

void SummonEffect::clear() {
    node_->removeAllChildren();
}

Handle<Sprite> SummonEffect::addUnseen(const std::string& path, Vec2 position, int z) {
    auto sprite = node_->add(Sprite::create(path), position, z);
    // Keeps the sprite invisible through its delay, until the action that the caller runs on it
    // fades it in.
    sprite->setOpacity(0);
    return sprite;
}

void SummonEffect::darken() {
    addUnseen(dialog::kBlackoutPicture, Game::SCREEN_CENTER, kShadeZ)
        ->run(sequence(fadeIn(0.2f), delay(0.5f), fadeOut(0.2f)));
}

void SummonEffect::announce(int kind, float bannerTop) {
    const auto cry = node_->add(Sprite::create(localised("effects/ready_summom_main.png")), kBannerZ);
    // With a cry 100 high and a top of 920, the middle lies at 820 and the upper edge at 870.
    cry->setPosition({Game::SCREEN_CENTER.x, bannerTop - cry->height()});
    cry->run(sequence(delay(0.3f), fadeOut(0.1f)));

    // Takes the cry's place at 0.5 seconds, just after the cry has gone at 0.4.
    addUnseen(localised(fmt::format("effects/ready_summon_{:02}.png", kind)), cry->getPosition(), kBannerZ)
        ->run(sequence(delay(0.5f), fadeIn(0.1f)));
}

Vec2 SummonEffect::drawCircle(int kind) {
    const bool crystal = kind == summon::kCrystal;
    const auto circle = addUnseen(effectPicture(kind, crystal ? "magic_05" : "magic_bg"), {}, kCircleZ);
    const auto top = static_cast<float>(tower::summit(Game::getInstance().enabledFloors));
    // Half its height below the summit, so that its upper edge touches the top of the open floors.
    circle->setPosition({Game::SCREEN_CENTER.x, top - circle->height() / 2});
    // Without a crystal the circle is complete after 1.8 + 0.2 = 2 seconds, just as the first bomb
    // grows.
    circle->run(sequence(delay(crystal ? 3.0f : 1.8f), fadeTo(crystal ? 0.4f : 0.2f, kCircleOpacity)));
    return circle->getPosition();
}

void SummonEffect::rainBombs(int cannonType, Vec2 target) {
    // Six points 50 apart reach from 100 left to 150 right of the target, and from 50 below to 200
    // above it.
    const Vec2 gridCorner = target - Vec2{100, 50};
    for (int i = 0; i < kBombCount; ++i) {
        const auto bomb = Sprite::create(bombPicture(cannonType));
        const int x = kGridPitch * rng::below(kGridPoints);
        const int y = kGridPitch * rng::below(kGridPoints);
        // One of five sizes from 0.8 to 1.2.
        const float size = 0.8f + static_cast<float>(rng::below(5)) / 10;
        const float wait = kFirstBombAt + kBombInterval * static_cast<float>(i);

        node_->add(bomb, gridCorner + Vec2{x, y}, kBlowZ);
        // Hides the bomb until its turn, as all ten are added at once.
        bomb->setScale(0);
        bomb->run(sequence(delay(wait), scaleTo(0.15f, size), fadeOut(0.5f)));
        node_->run(after(wait, playBombSound));
    }
}

void SummonEffect::strike(Vec2 target) {
    const auto scythe = node_->add(Sprite::create(effectPicture(summon::kCasino, "magic_bomb")), kBlowZ);
    scythe->setAnchorPoint(anchors::topRight);
    // The anchor is the top right corner, so adding half the size centres the full-grown scythe 50
    // above the target, while it swells out of that corner.
    scythe->setPosition(target + scythe->getContentSize().center() + Vec2{0, 50});
    scythe->setScale(0);
    // Full size at 2 seconds and gone at 2.5, when the slashes begin.
    scythe->run(sequence(delay(kScytheAt), easeInOut(scaleTo(kScytheSwing, 1), 1.5f), fadeOut(0.5f)));

    const Action slashes = animate(Animation::numbered("effects/summoneffects/summon_05_blood{:02}.png", 1, 6, 0.1f));
    // Taking the 50 off again puts the slashes half the scythe's height above the target.
    addUnseen(effectPicture(summon::kCasino, "blood01"), {target.x, scythe->getPositionY() - 50}, kSlashZ)
        ->run(sequence(delay(kSlashesAt), fadeIn(0), slashes));

    playSfx(sfx::kSummonAttack5A);
    // Timed from the same constants as the pictures: the second sound comes at full swing, the
    // third with the slashes, and the last when their frames have run out.
    node_->run(spawn(soundAfter(kScytheAt + kScytheSwing, sfx::kSummonAttack5B),
                     soundAfter(kSlashesAt, sfx::kSummonAttack5C),
                     soundAfter(kSlashesAt + slashes.duration(), sfx::kSummonAttack5D)));
}

}  // namespace quorvane
