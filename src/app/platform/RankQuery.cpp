/*
 * Asks for the page of scores around the player and reads the rank out of the JSON reply.
 */
#include "app/platform/RankQuery.h"

#include "engine/base/Saturate.h"
#include "engine/data/Json.h"
#include "engine/plugins/GameServices.h"

namespace quorvane::rank {

using namespace engine;

void query(const std::string& leaderboard) {
    constexpr int kTimeSpan = 2, kCollection = 2;  // the plug-in's own codes
    GameServices::getInstance().getPlayerCenteredScores(leaderboard, kTimeSpan, kCollection, /*entries=*/1);
}

std::optional<std::int64_t> fromReply(const std::string& json) {
    const Json entries = Json::parse(json);
    if (!entries.isArray() || entries.size() != 1) return std::nullopt;

    const Json rank = entries.at(0)["rank"];
    // Whole numbers are tried first because a double holds them exactly only up to 2^53; other
    // numbers are brought into range by saturate.
    if (const auto whole = rank.asInt64()) return whole;
    if (const auto number = rank.asDouble()) return saturate(*number);
    return std::nullopt;
}

}  // namespace quorvane::rank
