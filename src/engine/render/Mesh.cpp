/*
 * Finds whether a point lies in a mesh by testing its triangles in turn.
 */
#include "engine/render/Mesh.h"

namespace engine {

bool isPointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The weights of b and c in p, both multiplied by twice the signed area.
    const float s = (a.y * c.x - a.x * c.y) + (c.y - a.y) * p.x + (a.x - c.x) * p.y;
    const float t = (a.x * b.y - a.y * b.x) + (a.y - b.y) * p.x + (b.x - a.x) * p.y;
    if ((s < 0) != (t < 0)) return false;
    const float twiceArea = b.x * c.y - b.y * c.x + a.x * (b.y - c.y) + a.y * (c.x - b.x);
    // For corners (0,0), (4,0), (0,4) the doubled area is 16. Point (1,1) has weights 4 and 4,
    // inside; (3,3) has 12 and 12, outside. Clockwise triangles negate everything.
    return twiceArea < 0 ? s <= 0 && s + t >= twiceArea : s >= 0 && s + t <= twiceArea;
}

Mesh Mesh::rectangle(Size size) {
    return {{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}}, {0, 1, 2, 0, 2, 3}};
}

bool Mesh::contains(Vec2 point) const {
    // Written as a sum so that an empty list cannot underflow; leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::size_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (std::max({a, b, c}) < vertices.size() && isPointInTriangle(point, vertices[a], vertices[b], vertices[c]))
            return true;
    }
    return false;
}

}  // namespace engine
