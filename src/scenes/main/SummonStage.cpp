/*
 * Plays two summoning shows as timed action sequences: a spirit that requests a cannon shot, and a
 * full-screen dragon whose pieces share one layer. The dragon's pieces run side by side without
 * signalling each other, so their delays have to add up to a common timetable. The magic circle's
 * sequence reports back to the scene, first for the damage and then for the end.
 */
#include "scenes/main/SummonStage.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "battle/SummonKind.h"
#include "battle/field/GameNode.h"
#include "bridge/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "floors/Tower.h"
#include "scenes/main/TitleScene.h"
#include "scenes/main/ZOrder.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kWaterSpirit = 2, kTitan = 4, kDragon = summon::kCrystal;
constexpr int kLastArrivalFrame = 6, kLastFrame = 9;

enum DragonZ { kBackdropZ = 1, kCircleZ = 2, kFigureZ = 5, kTitleZ = 10 };

Handle<Sprite> makeFigure(int kind) {
    return Sprite::create(fmt::format("summon/summon_0{}_01.png", kind));
}

// The name is formatted twice: the doubled braces leave the first pass as a plain pair for the
// frame number, so kind 2 gives `summon/summon_02_0{}.png`. The 0 before that number is fixed,
// which limits frames to one digit.
Action frames(int kind, int first, int last, float frameTime) {
    return animate(Animation::numbered(fmt::format("summon/summon_0{}_0{{}}.png", kind), first, last, frameTime));
}

Action arrival(int kind, float frameTime) {
    return frames(kind, 1, kLastArrivalFrame, frameTime);
}

Action departure(int kind, float frameTime) {
    return frames(kind, kLastArrivalFrame + 1, kLastFrame, frameTime);
}

void playAttackSound() {
    const int kind = summon::currentKind();
    if (kind == kWaterSpirit) playSfx(sfx::kSummonAttack2Start);
    if (kind == kTitan || kind == kDragon) playSfx(sfx::kSummonAttack4Start);
}

/// 2.6 s of ice cracking faster and faster, cut off by thunder.
Action iceAndThunder() {
    auto& audio = AudioManager::getInstance();
    const Action crack = audio.playSfxWithAction(sfx::kSum6Ice);
    std::vector<Action> steps;
    // These pauses make 1.4 s, the 11 quick cracks 1.1 s and the last delay 0.1 s, 2.6 s together.
    for (const float pause : {0.2f, 0.3f, 0.0f, 0.3f, 0.3f, 0.3f}) steps.push_back(sequence(crack, delay(pause)));
    return sequence(sequence(std::move(steps)), repeat(sequence(crack, delay(0.1f)), 11), delay(0.1f),
                    audio.stopSfxWithAction(), audio.playSfxWithAction(sfx::kSum6Elec));
}

}  // namespace

SummonStage::SummonStage(TitleScene& scene)
    : scene_(scene),
      summonEffectLayer(scene.add(Node::create(), mainZ::kCrystalSummon)),
      summonInAnimation(arrival(kDragon, 0.15f)),
      summonOutAnimation(departure(kDragon, 0.15f)),
      magicAnimation(animate(Animation::numbered("effects/summoneffects/summon_06_magic_{:02}.png", 1, 36, 0.1f))) {}

void SummonStage::showSpirit() {
    if (summonSpActive) return;
    // Only the sequence below clears this, near its end, so it has to run through before another
    // spirit can come.
    summonSpActive = true;

    Game& game = Game::getInstance();
    const int kind = summon::currentKind();
    // Kinds count from 1 and the table from 0; kinds past kCasino share its sound.
    AudioManager::getInstance().playSfx(sfx::kSummon[static_cast<std::size_t>(std::min(kind, summon::kCasino) - 1)]);

    const int rise = CommonFunction::getInstance().isTablet() ? 0 : 60;
    const auto spirit = scene_.add(makeFigure(kind), {Game::SCREEN_CENTER.x, 407}, mainZ::kSummon);
    // The shot is requested 1.1 s in, after six frames of 0.1 s and a wait of 0.5 s. Whether the
    // later wait is 0.5 or 2 s is settled here, as the sequence is built.
    spirit->run(sequence(arrival(kind, 0.1f), after(0.5f, [&game] { game.cannonFireRequest = true; }),
                         moveBy(0.2f, {0, rise}), call(playAttackSound), delay(game.crystalSummonActive ? 0.5f : 2),
                         departure(kind, 0.1f), call([this] { summonSpActive = false; }), removeSelf()));
}

void SummonStage::showDragon() {
    const float climbSeconds = tower::climbSeconds(Game::getInstance().enabledFloors);

    clearDragon();
    addDragonBackdrop();
    addDragonFigure(climbSeconds);
    addMagicCircle(climbSeconds);
    addDragonTitles();
    playSfx(sfx::kSum6Start);
}

void SummonStage::clearDragon() {
    summonEffectLayer->removeAllChildren();
    // Handles kept here would let collectTitles go on reporting titles that have left the layer.
    titles_.clear();
}

void SummonStage::collectTitles(std::vector<Rect>& boxes) const {
    for (const Handle<Sprite>& title : titles_)
        if (title->getOpacity() > 0) boxes.push_back(title->screenBox());
}

void SummonStage::addDragonBackdrop() {
    constexpr const char* kPicture = "BG/summon_06_magic_BG.png";
    const auto backdrop = summonEffectLayer->add(Button::create(kPicture, kPicture), Game::SCREEN_CENTER, kBackdropZ);
    backdrop->setOpacity(0);
    backdrop->run(sequence(fadeIn(0.3f), delay(0.2f), fadeTo(2.3f, 128)));
}

void SummonStage::addDragonFigure(float climbSeconds) {
    const auto figure = summonEffectLayer->add(makeFigure(kDragon), {Game::SCREEN_CENTER.x, -100}, kFigureZ);
    figure->setAnchorPoint(anchors::bottom);
    // The climb starts at 2.3 s, after 0.9 s of frames and a 1.4 s wait, at the moment the field
    // is sent to the top. The dragon starts to leave at climbSeconds + 2.8.
    figure->run(sequence(summonInAnimation, after(1.4f, [this] { scene_.gameNode->moveToTop(); }),
                         moveTo(climbSeconds, {Game::SCREEN_CENTER.x, 0}), delay(0.5f), summonOutAnimation,
                         fadeOut(0.1f)));
}

void SummonStage::addDragonTitles() {
    // The handle is returned as a copy, so it stays good when the next title makes the vector
    // grow.
    const auto addTitle = [this](const char* picture) {
        return titles_.emplace_back(
            summonEffectLayer->add(Sprite::create(localised(picture)), {Game::SCREEN_CENTER.x, 800}, kTitleZ));
    };
    addTitle("effects/ready_summom_main.png")->run(sequence(delay(1), fadeOut(0.5f)));

    const auto name = addTitle("effects/ready_summon_06.png");
    name->setOpacity(0);
    name->run(sequence(delay(1), fadeIn(0.5f), delay(0.5f), fadeOut(0.3f)));
}

void SummonStage::addMagicCircle(float climbSeconds) {
    const auto circle = summonEffectLayer->add(Sprite::create("effects/summoneffects/summon_06_magic_11.png"),
                                               Game::SCREEN_CENTER, kCircleZ);
    circle->setOpacity(0);

    // Timed against the figure: with a climb of 10 s the circle appears at 12.75 s, just before
    // the dragon starts to leave at 12.8 s.
    const Action opening = sequence(delay(climbSeconds + 2.75f), fadeIn(0.2f), delay(0.5f));
    const Action strike = sequence(iceAndThunder(), after(0.1f, [this] { scene_.deulSummonDamage(); }), fadeOut(0.9f));
    // The strike lasts 2.6 + 0.1 + 0.9 = 3.6 s, the same as 36 magic frames of 0.1 s, so a change
    // to one needs a matching change to the other. `endSummon` follows the damage by 0.9 s.
    circle->run(sequence(opening, spawn(magicAnimation, strike), call([this] { scene_.endSummon(); })));
}

}  // namespace quorvane
