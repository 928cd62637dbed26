#pragma once

#include "engine/base/Handle.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Turns a draw list into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the list over black, `width` by `height` pixels. An empty image on failure.
    virtual Image capture(const DrawList& list, int width, int height) = 0;
    /// The same, for drawing again with this renderer: the pixels never leave the graphics card. Null on failure.
    virtual Handle<Texture> snapshot(const DrawList& list, int width, int height) = 0;
};

}  // namespace engine
