#pragma once

#include <cstdint>

/// The game's one random generator. Main thread.
namespace engine::rng {

void seed(std::uint32_t value);
/// Seeds the generator and makes later calls of `seed` do nothing, for runs that must repeat.
void pin(std::uint32_t value);

/// The next draw, 0 to 2^31 - 1.
int next();
/// The next draw modulo `limit`; 0 when the limit is not positive.
int below(int limit);

}  // namespace engine::rng
