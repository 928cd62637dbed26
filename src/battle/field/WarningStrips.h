#pragma once

#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

/// The two bands of hazard stripes that run along the screen's edges while a fireball is in the air.
class WarningStrips {
public:
    /// Fills `holder`, and hides it.
    explicit WarningStrips(engine::Handle<engine::Node> holder);

    void setShown(bool shown);
    /// One frame's movement.
    void advance();

private:
    engine::Handle<engine::Node> holder_;
    std::vector<engine::Handle<engine::Sprite>> rightStrips, leftStrips;
};

}  // namespace quorvane
