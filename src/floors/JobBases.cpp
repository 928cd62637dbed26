/*
 * Builds every base of a floor hidden and reveals them in index order as units are hired. `shown_`
 * is both the number visible and the index of the next one to reveal, so `show`, `hideAll` and
 * `randomDoor` depend on it matching the sprites.
 */
#include "floors/JobBases.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "bridge/CommonFunction.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"
#include "floors/Depth.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kPaladinFloor = 9;
/// From the walls up to the foot of the top row.
constexpr float kTopRow = 160;

void addAura(Sprite& base, const Action& shimmer) {
    const auto aura = base.add(Sprite::create("jobBase/job_09_ef1.png"), base.getContentSize().center(), -1);
    aura->setOpacity(0);
    // The endless shimmer runs beside the fade, not in a sequence with it, since nothing placed
    // after an endless action would be reached.
    aura->run(shimmer);
    aura->run(sequence(delay(0.6f), fadeIn(0.1f)));
}

}  // namespace

JobBases::JobBases(Node& battleNode, int floorNumber, float wallY) : kind_(floorRules::kind(floorNumber)) {
    const Handle<Picture> picture = Picture::load(fmt::format("jobBase/job_base_{:02}.png", floorNumber));
    const Vec2 topRow{Game::SCREEN_CENTER.x, wallY + picture->size().height / 2 + kTopRow};
    const bool tablet = CommonFunction::getInstance().isTablet();
    for (int index = 0; index < floorRules::kMaxBases; ++index) {
        const Vec2 position = topRow + floorRules::baseOffset(index, tablet);
        // This depth is provisional: it uses the floor's own number and no bias, until
        // `sortByDepth` sets it from the open floors.
        jobBases[index] =
            battleNode.add(Sprite::create(picture), position, fieldZ::standingAt(position.y, floorNumber));
        jobBases[index]->setVisible(false);
    }

    if (floorNumber != kPaladinFloor) return;
    const Action shimmer = repeatForever(animate(Animation::numbered("jobBase/job_09_ef{}.png", 1, 4, 0.1f)));
    for (const auto& base : jobBases) addAura(*base, shimmer);
}

void JobBases::show(int units, bool fadeIn) {
    // Starts at the first hidden base, so a repeated call does not fade old ones in again: with 3
    // shown and 5 units, only indices 3 and 4 appear. Fewer units than before hide nothing.
    for (; shown_ < std::min(units, floorRules::kMaxBases); ++shown_) {
        Sprite& base = *jobBases[shown_];
        base.setVisible(true);
        if (!fadeIn) continue;
        base.setOpacity(0);
        // Qualified because the parameter `fadeIn` hides the function.
        base.run(engine::fadeIn(1));
    }
}

void JobBases::hideAll() {
    for (const auto& base : jobBases) base->setVisible(false);
    // Without this reset, the next `show` would skip the bases just hidden.
    shown_ = 0;
}

void JobBases::sortByDepth(int openFloors) {
    // Hidden bases are sorted too, so they have the right depth when revealed.
    for (const auto& base : jobBases) {
        base->setZOrder(fieldZ::standingAt(base->getPositionY(), openFloors, kind_.baseDepthBias));
    }
}

Vec2 JobBases::randomDoor() const {
    // At least one base must be shown, since the index is drawn from the first `shown_`.
    return jobBases[rng::below(shown_)]->getPosition() + kind_.birthOffset;
}

}  // namespace quorvane
