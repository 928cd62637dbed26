#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane {

/// Counts 0 on the first launch, and from then on 1 to 6 round and round.
constexpr int nextCrossPromotionCount(int count) {
    constexpr int kLast = 6;
    return count < kLast ? count + 1 : 1;
}

/// Whose turn it is among `entries` ads, which must be at least one. A damaged, negative counter has a turn too.
constexpr std::size_t adInTurn(std::int64_t counter, std::size_t entries) {
    const auto count = static_cast<std::int64_t>(entries);
    return static_cast<std::size_t>((counter % count + count) % count);
}

}  // namespace quorvane
