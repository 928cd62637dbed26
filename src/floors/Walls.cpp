/*
 * Places a left and a right wall picture on two holder nodes and brings them in once a job level
 * reaches 1. The pictures get their final places at construction; afterwards the holders alone
 * move, so a holder at the origin means a wall in place.
 */
#include "floors/Walls.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "floors/Tower.h"

namespace quorvane {

using namespace engine;

namespace {

/// How far each wall reaches beyond its edge of the screen.
constexpr float kOverhang = 75;

}  // namespace

Walls::Walls(Node& parent, int floorNumber)
    : floorNumber_(floorNumber),
      leftWallHolder(parent.add(Node::create())),
      rightWallHolder(parent.add(Node::create())) {
    // The pictures count from zero: floor 3 loads wall02.
    const auto left = leftWallHolder->add(Sprite::create(fmt::format("BG/wall{:02}_left.png", floorNumber - 1)));
    const auto right = rightWallHolder->add(Sprite::create(fmt::format("BG/wall{:02}_right.png", floorNumber - 1)));
    y_ = static_cast<float>(tower::floorTop(floorNumber - 1)) + 1.5f * left->height();
    left->setPosition({left->width() / 2 - kOverhang, y_});
    right->setPosition({Game::SCREEN_SIZE.width - right->width() / 2 + kOverhang, y_});

    // The bastion's own rampart guards the first floor.
    const bool hasWalls = floorNumber > 1;
    left->setVisible(hasWalls);
    right->setVisible(hasWalls);

    // Floor 1 counts as built at once, so `buildIfDue` never moves its hidden walls.
    built = !hasWalls || isDue();
    if (built) return;
    leftWallHolder->setPositionX(-Game::SCREEN_CENTER.x);
    rightWallHolder->setPositionX(Game::SCREEN_CENTER.x);
}

void Walls::buildIfDue() {
    if (built || !isDue()) return;
    // Set before the slide ends, so that later calls do not start it again.
    built = true;
    const Action slideIn = easeInOut(moveTo(1, {}), 3);
    leftWallHolder->run(slideIn);
    rightWallHolder->run(slideIn);
}

bool Walls::isDue() const {
    return Game::getInstance().jobLevel[floorNumber_ - 1] >= 1;
}

}  // namespace quorvane
