#pragma once

#include "engine/render/Image.h"

namespace engine {

/// A letter's white pixels, thickened by `spread` and then softened over `blur` pixels. The image grows by the sum of
/// the two on every side.
Image haloOf(const Image& letter, int spread, int blur);

}  // namespace engine
