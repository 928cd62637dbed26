#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger on the screen, in design points of the scene.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

/// How a node takes part in touches. They are offered front to back, to visible nodes only.
enum class TouchMode : std::uint8_t {
    none,
    /// A touch that it accepts goes on to the nodes behind as well.
    observe,
    /// A touch that it accepts goes no further.
    swallow,
};

}  // namespace engine
