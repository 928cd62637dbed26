/*
 * Turns positions into the places where soldiers march, charge and are blown to, and where the
 * crew may step. The functions keep no state, so equal input gives equal output: the scatter in
 * `charge` and `blownAwayTo` comes from the bearing itself, through `scatteredAngle`.
 */
#include "battle/figures/FigureRules.h"

#include <cmath>

#include "engine/base/Saturate.h"
#include "floors/Tower.h"

namespace quorvane::figureRules {

using namespace engine;

namespace {

/// Winds the bearing to a point up so far that neighbours scatter all round the circle.
float scatteredAngle(Vec2 offset) {
    // `tanh` keeps the result within 100 radians either way. Ratios of 0.10 and 0.11 give about
    // 9.97 and 10.96, so close neighbours end almost a radian apart.
    return 100 * std::tanh(offset.x / offset.y);
}

int withSignOf(int value, float direction) {
    return static_cast<float>(value) * direction < 0 ? -value : value;
}

}  // namespace

Facing facing(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // A tie counts as sideways, and no movement at all gives `left`.
    if (std::abs(way.y) > std::abs(way.x)) return way.y > 0 ? Facing::back : Facing::front;
    return way.x > 0 ? Facing::right : Facing::left;
}

float marchOutDistance(float x, float centerX, int floor) {
    const auto height = static_cast<float>(floor * tower::kFloorHeight);
    return (centerX - x) / (height + 630) * (height + 470);
}

float marchUpSeconds(float y, int openFloors) {
    constexpr float kSecondsPerFloor = 1.5f;
    const float climbed = (y - tower::floorTop(0)) / tower::kFloorHeight;
    // With 4 floors open, a soldier at the first floor's top needs 4 * 1.5 + 1 = 7 seconds, and 4
    // once it is two floors up.
    return std::max(0.0f, static_cast<float>(openFloors) * kSecondsPerFloor + 1 - climbed * kSecondsPerFloor);
}

Charge charge(Vec2 from, const BossRing& ring) {
    const auto radius = static_cast<float>(ring.radius);
    const float angle = scatteredAngle(ring.boss - from);
    const float feetY = ring.boss.y - ring.bossHeight / 2;
    // Taking the sign of the way to the boss makes the subtractions below end the charge on the
    // soldier's own side of the ring.
    const int across = withSignOf(saturate<int>(radius * std::sin(angle)), ring.boss.x - from.x);
    const int along = withSignOf(saturate<int>(radius * std::cos(angle)), feetY - from.y);
    // The ring is lifted by its own half height. With radius 100, flattening 2 and `along` 60, the
    // target lies 50 - 30 = 20 above the feet.
    const Vec2 target{ring.boss.x - static_cast<float>(across),
                      radius / ring.flattening + (feetY - std::trunc(static_cast<float>(along) / ring.flattening))};

    // Sideways, a soldier faces the boss rather than the way that it runs.
    const Facing way = facing(from, target);
    if (way == Facing::back || way == Facing::front) return {target, way};
    return {target, across >= 1 ? Facing::right : Facing::left};
}

Vec2 blownAwayTo(Vec2 from, Size screen, float centerX, int openFloors) {
    const float angle = scatteredAngle(Vec2(centerX, tower::court(openFloors)) - from);
    // The sign of the sine is dropped, because the soldier's side of the centre decides the
    // direction.
    const int across = std::abs(saturate<int>(screen.width * std::sin(angle)));
    const int down = std::abs(saturate<int>(screen.height * std::cos(angle)));
    return Vec2(centerX, from.y) + Vec2(from.x > centerX ? across : -across, -down);
}

bool Altar::covers(Vec2 point) const {
    return point.y < size.height / 2 + 100 && std::abs(point.x - centerX) < size.width / 2;
}

float Altar::besideX(bool right) const {
    const float distance = size.width / 2 + 30;
    return right ? centerX + distance : centerX - distance;
}

Vec2 crewStep(Vec2 from, Vec2 wish, float figureHeight, float screenWidth, const Altar& altar) {
    constexpr float kRampartY = 514, kBeyondScreen = 50;
    if (wish.y > kRampartY || wish.y < figureHeight / 2) wish.y = from.y;
    if (wish.x < -kBeyondScreen || wish.x > screenWidth + kBeyondScreen) wish.x = from.x;
    // Tested last, since an x put back to `from.x` above may itself lie on the platform. `besideX`
    // stops 30 past the edge, where `covers` is false.
    if (altar.covers(wish)) wish.x = altar.besideX(wish.x >= altar.centerX);
    return wish;
}

}  // namespace quorvane::figureRules
