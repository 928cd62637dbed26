#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

namespace quorvane {

/// On each axis: back, forth or not at all, by `least` points and less than `spread` more.
inline engine::Vec2 randomStep(int least, int spread) {
    const int signX = engine::rng::below(3) - 1;
    const int signY = engine::rng::below(3) - 1;
    const int across = least + engine::rng::below(spread);
    const int along = least + engine::rng::below(spread);
    return {signX * across, signY * along};
}

}  // namespace quorvane
