#pragma once

#include <cstdint>
#include <vector>

#include "engine/Fwd.h"

/// The numbers that float from the boss's hit-point frame, and from its copy under the header.
namespace quorvane::floatingNumber {

/// Red, with a minus sign.
engine::Handle<engine::DigitLabel> damage(std::int64_t amount);
/// Yellow, with a plus sign. It starts at its position.
engine::Handle<engine::DigitLabel> healing(std::int64_t amount);

/// The pace of all their moves.
engine::Action gently(engine::Action action);
/// Ends with the number's removal.
engine::Action driftAndFade(float rise);
void removeLabelCallBack(engine::Node& number);
/// Hides a number afloat while it would meet any of `screenBoxes`, which pass over it.
void hideWhileMeeting(engine::Node& number, const std::vector<engine::Rect>& screenBoxes);

}  // namespace quorvane::floatingNumber
