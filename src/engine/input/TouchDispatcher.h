#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Fwd.h"
#include "engine/input/Touch.h"

namespace engine {

/// Follows one finger and tells the nodes that accepted it; and hands the mouse wheel to what lies under it.
class TouchDispatcher {
public:
    /// Offers a new touch to the trees in `roots`, the front one first. Null roots are passed over.
    void begin(Vec2 location, std::initializer_list<Node*> roots);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();
    /// To the front-most node under the pointer that takes it. Where a touch would stop, the wheel stops too.
    void wheel(Vec2 location, float notches, std::initializer_list<Node*> roots);

private:
    Touch touch_;
    std::vector<Handle<Node>> followers_;
};

}  // namespace engine
