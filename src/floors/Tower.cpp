/*
 * Tests whether a touch on the screen hits something placed in the scrolled field, by turning the
 * field point into screen coordinates and comparing each axis with a reach.
 */
#include "floors/Tower.h"

#include <cmath>

#include "app/Game.h"
#include "engine/scene/Node.h"

namespace quorvane::tower {

using namespace engine;

namespace {

/// About how far the field's lower edge lies above the safe area's.
constexpr float kFieldInset = 50;
constexpr float kFingerMargin = 10;

}  // namespace

bool isWithinReach(Vec2 screenPoint, Vec2 fieldPoint, Size reach, float offsetY) {
    const float x = std::trunc(fieldPoint.x);
    const float y = std::trunc(Game::SCREEN_SAFE_BOTTOM + fieldPoint.y + offsetY + kFieldInset);
    // The comparison is strict, so a reach of 0 matches nothing.
    return std::abs(screenPoint.x - x) < reach.width && std::abs(screenPoint.y - y) < reach.height;
}

Size fingerReach(const Node& node) {
    // A node 85 points wide reaches trunc(42.5 + 10) = 52 points to either side of its position.
    return {std::trunc(node.width() / 2 + kFingerMargin), std::trunc(node.height() / 2 + kFingerMargin)};
}

bool isTouched(const Node& node, Vec2 screenPoint, float offsetY) {
    return isWithinReach(screenPoint, node.getPosition(), fingerReach(node), offsetY);
}

}  // namespace quorvane::tower
