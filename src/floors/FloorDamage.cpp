#include "floors/FloorDamage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Sprite.h"
#include "floors/FloorRules.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kExplosionCount = 5, kCaptionCount = 6;
/// The buttons down the left of the screen reach this far in, the video offer furthest. The cries keep right of them.
constexpr float kLeftButtonsReach = 128;
/// Between two cries, and between a cry and the plate or the buttons. Above the plate there is room for two rows
/// only if they nearly touch.
constexpr Size kCaptionGap{12, 2};
/// What a cry's picture leaves see-through at the sides and over its bubble, at its fullest.
constexpr float kCrySideMargin = 2, kCryTopMargin = 2;
/// As far as a cry may share an edge with what it passes under: that only touches it.
constexpr float kTouch = 2;
constexpr int kRuinsZ = -1, kPlateZ = 0, kExplosionZ = 501, kLowestCaptionZ = 10500;
/// A finger that strays further up or down is scrolling.
constexpr float kTapSlack = 20;

}  // namespace

Handle<Sprite> createExplosion() {
    return Sprite::create(fmt::format("effects/Cannoneffects/explosion{:02}.png", rng::below(2) + 1));
}

FloorDamage::FloorDamage(Handle<Node> effects, float y, float ceiling)
    : effectsNode(std::move(effects)), y_(y), ceiling_(ceiling) {}

void FloorDamage::show(bool withSound) {
    clear();
    addRuins();
    addExplosions(withSound);
    damagePlate = effectsNode->add(Sprite::create("UI/bg_dameged.png"), {Game::SCREEN_CENTER.x, y_ - 60}, kPlateZ);
    addCaptions();
}

void FloorDamage::clear() {
    effectsNode->removeAllChildren();
    damagePlate = nullptr;
    cries_.clear();
}

void FloorDamage::addRuins() {
    const Animation smoulder = Animation::numbered("BG/ruins_{:02}.png", 1, 3, 0.15f);
    effectsNode->add(Sprite::create(smoulder.frames.front()), {Game::SCREEN_CENTER.x, y_ - 60}, kRuinsZ)
        ->run(repeatForever(animate(smoulder)));
}

void FloorDamage::addExplosions(bool withSound) {
    const Action bang = withSound ? sfxAction(sfx::kExplosionSmall) : Action();
    const Action burst = sequence(bang, spawn(fadeIn(0.3f), easeInOut(scaleTo(0.7f, 1), 3)), fadeOut(0.2f));
    for (int i = 0; i < kExplosionCount; ++i) {
        const auto explosion = createExplosion();
        effectsNode->add(explosion, {Game::SCREEN_CENTER.x - 250 + 50 * rng::below(10), y_}, kExplosionZ);
        explosion->setOpacity(0);
        explosion->setScale(0.3f);
        explosion->run(sequence(delay(0.2f * i), burst));
    }
}

void FloorDamage::addCaptions() {
    const Animation cry = Animation::numbered("UI/txt_dameged/txt_dameged_{:02}.png", 1, 9, 0.25f);
    const Action showOnce = sequence(fadeIn(0), animate(cry), fadeOut(0.5f));
    const std::vector<Vec2> places = captionPlaces(Sprite::create(cry.frames.front())->getContentSize());
    for (int i = 0; i < kCaptionCount; ++i) {
        const Vec2 position = places[static_cast<std::size_t>(i) % places.size()];
        const auto caption =
            effectsNode->add(Sprite::create(cry.frames.front()), position, saturate<int>(kLowestCaptionZ - position.y));
        caption->setOpacity(0);
        caption->run(repeatForever(sequence(delay(0.5f * i), showOnce)));
        cries_.push_back(caption);
    }
}

std::vector<Vec2> FloorDamage::captionPlaces(Size cry) const {
    // Cries come and go at their own pace, so that in time all of them show at once: each has a place of its own,
    // between the plate and the tab above, from the buttons on the left to the screen's edge.
    const float plateTop = damagePlate->getPositionY() + damagePlate->height() / 2;
    const Rect room{{kLeftButtonsReach, plateTop}, {Game::SCREEN_SIZE.width - kLeftButtonsReach, ceiling_ - plateTop}};
    std::vector<Vec2> places = floorRules::cryPlaces(room, cry, kCaptionGap);
    // Where the room has more places than cries, chance picks which stand empty.
    for (std::size_t i = places.size(); i > 1; --i) {
        std::swap(places[i - 1], places[static_cast<std::size_t>(rng::below(static_cast<int>(i)))]);
    }
    return places;
}

void FloorDamage::press(Vec2 point, float offsetY) {
    if (!damagePlate || !tower::isTouched(*damagePlate, point, offsetY)) return;
    platePressed = true;
    pressPoint = point;
}

Rect FloorDamage::plateBox() const {
    return damagePlate ? damagePlate->screenBox() : Rect();
}

void FloorDamage::hideCriesMeeting(const std::vector<Rect>& screenBoxes) {
    // Only the visibility changes: a cry's animation runs on underneath, so that the six keep their rhythm.
    const Size size = cries_.empty() ? Size() : cries_.front()->getContentSize();
    const Rect bubble{{kCrySideMargin + kTouch, kTouch},
                      {size.width - 2 * (kCrySideMargin + kTouch), size.height - kCryTopMargin - 2 * kTouch}};
    const Transform effectsToWorld = effectsNode->toWorld();
    for (const auto& cry : cries_) {
        const Rect box = cry->toWorldUnder(effectsToWorld).apply(bubble);
        cry->setVisible(
            std::ranges::none_of(screenBoxes, [&box](const Rect& other) { return !box.intersection(other).empty(); }));
    }
}

void FloorDamage::drag(Vec2 point) {
    if (std::abs(point.y - pressPoint.y) > kTapSlack) platePressed = false;
}

bool FloorDamage::release(Vec2 point) {
    return std::exchange(platePressed, false) && std::abs(point.y - pressPoint.y) < kTapSlack;
}

void FloorDamage::smokeAnCallback(Sprite& sprite) {
    const Vec2 source = sprite.getPosition();
    const Action rise = spawn(moveTo(1.5f, source + Vec2(10, 90)), fadeIn(0.3f), scaleTo(1.5f, 1));
    const Action thinOut = spawn(fadeOut(0.5f), scaleTo(0.5f, 0.5f));
    sprite.run(repeatForever(sequence(rise, thinOut, scaleTo(0, 0), moveTo(0.3f, source))));
}

void FloorDamage::fireAnCallback(Sprite& sprite, int type) {
    const std::string pattern = fmt::format("effects/Fireballs/fire{}_{{:02}}.png", type);
    sprite.run(repeatForever(animate(Animation::numbered(pattern, 1, 3, 0.2f))));
}

}  // namespace quorvane
