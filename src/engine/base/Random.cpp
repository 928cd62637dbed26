/*
 * Draws from one Mersenne Twister without a lock, so each draw shifts those that follow.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::rng {
namespace {

std::mt19937 generator;
bool pinned = false;

}  // namespace

void seed(std::uint32_t value) {
    if (!pinned) generator.seed(value);
}

void pin(std::uint32_t value) {
    generator.seed(value);
    pinned = true;
}

int next() {
    return static_cast<int>(generator() >> 1);
}

int below(int limit) {
    // Drawn whatever the limit, so that each call moves the sequence on by one.
    const int draw = next();
    return limit > 0 ? draw % limit : 0;
}

}  // namespace engine::rng
