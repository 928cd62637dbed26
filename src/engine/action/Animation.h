#pragma once

#include <string_view>
#include <vector>

#include "engine/Fwd.h"

namespace engine {

/// Pictures that a sprite shows one after another; see `animate`.
struct Animation {
    std::vector<Handle<Picture>> frames;
    float frameTime = 0.1f;
    /// At the end, go back to the picture from before the animation instead of keeping the last frame.
    bool restoresPicture = false;

    /// Frames `first` to `last` of a fmt pattern: `numbered("effects/regen{:02}.png", 1, 4, 0.1f)`.
    static Animation numbered(std::string_view pattern, int first, int last, float frameTime,
                              bool restoresPicture = false);
};

}  // namespace engine
