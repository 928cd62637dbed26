#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Turns a draw list into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the list over black, `width` by `height` pixels. An empty image on failure.
    virtual Image capture(const DrawList& list, int width, int height) = 0;
};

}  // namespace engine
