#pragma once

#include <cstdint>

#include "engine/base/Saturate.h"

namespace quorvane::coinVideo {

/// The offer comes back once more than this has passed.
inline constexpr int kCooldownSeconds = 240;

/// In whole coins. Morale counts in full tens.
inline std::int64_t reward(std::int64_t power, int morale) {
    const int tens = morale / 10;
    return engine::saturate<std::int64_t>(static_cast<float>(power) * static_cast<float>(tens) * 10);
}

}  // namespace quorvane::coinVideo
