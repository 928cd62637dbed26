#pragma once

#include <array>

#include "engine/Fwd.h"
#include "floors/FloorRules.h"

namespace quorvane {

/// The homes of a floor's units, left and right of the road. Those shown are always the first ones.
class JobBases {
public:
    JobBases(engine::Node& battleNode, int floorNumber, float wallY);

    /// Adds bases until there is one for each unit, or no room for more.
    void show(int units, bool fadeIn);
    void hideAll();
    int shown() const { return shown_; }
    void sortByDepth(int openFloors);
    /// The door of a random base that is shown.
    engine::Vec2 randomDoor() const;

private:
    const floorRules::FloorKind& kind_;
    std::array<engine::Handle<engine::Sprite>, floorRules::kMaxBases> jobBases;
    int shown_ = 0;
};

}  // namespace quorvane
