#pragma once

#include <cstdint>

#include "engine/base/Saturate.h"

/// When the player is invited to our social-media page.
namespace quorvane::promotion {

/// Storing this count ends the invitations for good.
inline constexpr int kMaxCount = 3;

/// The first comes a day after the clock was started, the second two days after the first, the third three more.
constexpr bool isDue(int shownCount, std::int64_t lastTime, std::int64_t now) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    return engine::saturatingSubtract(now, lastTime) >= (shownCount + std::int64_t{1}) * kSecondsPerDay;
}

}  // namespace quorvane::promotion
