#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The player's rank is the one entry of a leaderboard page centred on the player. Any thread.
namespace quorvane::rank {

void query(const std::string& leaderboard);
/// Nothing unless the reply is an array of exactly one object with a number for "rank".
std::optional<std::int64_t> fromReply(const std::string& json);

}  // namespace quorvane::rank
