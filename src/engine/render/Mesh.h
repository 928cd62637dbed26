#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// The edges of a counter-clockwise triangle count as inside.
bool isPointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);

/// A polygon made of triangles, in points from a picture's lower-left corner.
struct Mesh {
    static Mesh rectangle(Size size);

    bool contains(Vec2 point) const;

    std::vector<Vec2> vertices;
    /// Three for each triangle. A triangle that names a vertex which is not there is left out.
    std::vector<std::uint16_t> indices;
};

}  // namespace engine
