#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The two walls of a storey. They wait off the screen until the job below has its first unit.
class Walls {
public:
    Walls(engine::Node& parent, int floorNumber);

    /// The height that everything on the storey is placed from.
    float y() const { return y_; }
    /// Slides the walls in, once, if the job below is hired.
    void buildIfDue();

private:
    bool isDue() const;

    int floorNumber_;
    float y_ = 0;
    engine::Handle<engine::Node> leftWallHolder, rightWallHolder;
    bool built = false;
};

}  // namespace quorvane
