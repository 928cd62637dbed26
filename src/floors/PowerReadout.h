#pragma once

#include <string_view>

#include "engine/Fwd.h"

namespace quorvane {

/// A drawer's attack figure: digits that end at a fixed point, with the power sign before them.
class PowerReadout {
public:
    void build(engine::Node& parent, engine::Vec2 end, int z);
    void show(std::string_view digits);

private:
    engine::Handle<engine::Sprite> sign_;
    engine::Handle<engine::DigitLabel> digits_;
};

}  // namespace quorvane
