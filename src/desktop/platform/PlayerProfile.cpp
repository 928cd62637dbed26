/*
 * Turns the profile into one JSON object and back, a member for each map. Two helpers walk the
 * maps, and a converter passed to them handles the values: numbers go as they are, saved games as
 * Base64, since their bytes need not be valid text. The member names in load and save must match,
 * or a map comes back empty.
 */
#include "desktop/platform/PlayerProfile.h"

#include <functional>

#include "engine/data/Base64.h"
#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"
#include "engine/files/FileUtils.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

std::string profilePath() {
    return FileUtils::getInstance().getWritablePath() + "game-services.json";
}

template <class T>
void readMembers(std::map<std::string, T>& values, const Json& object, auto read) {
    // An entry that does not convert is skipped without losing its neighbours. The invoke lets
    // read be a member function of Json or a free one.
    for (const auto& [name, member] : object.members())
        if (const std::optional<T> value = std::invoke(read, member)) values[name] = *value;
}

JsonWriter writeMembers(const auto& values, auto write) {
    JsonWriter object;
    for (const auto& [name, value] : values) object.add(name, write(value));
    return object;
}

std::optional<std::string> readBytes(const Json& member) {
    const std::optional<std::string> text = member.asString();
    return text ? base64::decode(*text) : std::nullopt;
}

}  // namespace

PlayerProfile PlayerProfile::load() {
    const Json json = Json::parse(FileUtils::getInstance().readText(profilePath()));
    PlayerProfile profile;
    readMembers(profile.bestScores, json["bestScores"], &Json::asInt64);
    readMembers(profile.achievementSteps, json["achievementSteps"], &Json::asInt64);
    readMembers(profile.savedGames, json["savedGames"], readBytes);
    return profile;
}

bool PlayerProfile::save() const {
    JsonWriter json;
    json.add("bestScores", writeMembers(bestScores, std::identity()));
    json.add("achievementSteps", writeMembers(achievementSteps, std::identity()));
    json.add("savedGames", writeMembers(savedGames, base64::encode));
    return FileUtils::getInstance().writeFile(profilePath(), json.text());
}

}  // namespace quorvane::desktop
