#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Fwd.h"
#include "engine/input/Touch.h"

namespace engine {

/// Follows one finger and tells the nodes that accepted it.
class TouchDispatcher {
public:
    /// Offers a new touch to the trees in `roots`, the front one first. Null roots are passed over.
    void begin(Vec2 location, std::initializer_list<Node*> roots);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

private:
    Touch touch_;
    std::vector<Handle<Node>> followers_;
};

}  // namespace engine
