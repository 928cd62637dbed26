/*
 * Holds the game's settings by key, each a switch or a text. The game's own file supplies the
 * known keys and is read on first need, by `load` or a getter. A settings file given to `load` may
 * then replace values, but it adds no keys and must keep each value's kind. `set` is free of both
 * limits. All of them share the map under one mutex.
 */
#include "engine/data/Settings.h"

#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kDefaults = "config/settings.json";

// Numbers, null, arrays and objects give nothing: among the defaults such a member is skipped, in
// a settings file it is refused if its key is known.
std::optional<Settings::Value> settingValue(const Json& json) {
    if (const auto flag = json.asBool()) return *flag;
    if (auto text = json.asString()) return std::move(*text);
    return std::nullopt;
}

}  // namespace

Settings& Settings::getInstance() {
    static Settings settings;
    return settings;
}

// The caller must hold `mutex_`. After a failed read the flag stays false, so the next call tries
// again.
void Settings::loadDefaults() {
    if (hasDefaults_) return;
    const Json defaults = Json::parse(FileUtils::getInstance().readText(kDefaults));
    hasDefaults_ = defaults.isObject();
    // `try_emplace` leaves existing keys alone, so a value that `set` stored before the first read
    // outlasts the default.
    for (const auto& [key, json] : defaults.members())
        if (auto value = settingValue(json)) values_.try_emplace(key, std::move(*value));
}

Outcome Settings::load(const std::string& path) {
    // Each begins with what the player can do about it, since a box may say it to one who never wrote the file.
    const auto failure = [&](std::string_view why, std::string cause, std::string detail = {}) {
        return Outcome{fmt::format("mend or remove the settings file {}: {}", path, why),
                       {"settingsBroken", path, std::move(cause), std::move(detail)}};
    };
    std::error_code ignored;
    const std::string file = std::filesystem::absolute(path, ignored);
    if (!FileUtils::getInstance().exists(file))
        return {fmt::format("name a settings file that is there: there is no {}", path), {"settingsAbsent", path}};

    std::string error;
    int line = 0;
    const Json overrides = Json::parse(FileUtils::getInstance().readText(file), &error, &line);
    if (!overrides) return failure(error, "notJson", std::to_string(line));
    if (!overrides.isObject()) return failure("it must hold one JSON object", "notObject");

    const std::scoped_lock lock(mutex_);
    loadDefaults();
    if (!hasDefaults_) return {fmt::format("the game's own {} is missing or broken", kDefaults)};
    // Works on a copy, so that a file refused halfway through changes no setting.
    auto values = values_;
    for (const auto& [key, json] : overrides.members()) {
        const auto setting = values.find(key);
        // An unknown key only earns a warning, and the rest of the file still counts.
        if (setting == values.end()) {
            log::warning("settings file {}: there is no setting \"{}\"", path, key);
        } else if (auto value = settingValue(json); value && value->index() == setting->second.index()) {
            // Reached only when the new value is of the same kind as the old, so a switch cannot
            // become a text.
            setting->second = std::move(*value);
        } else {
            const bool isSwitch = std::holds_alternative<bool>(setting->second);
            return failure(fmt::format("\"{}\" must be {}", key, isSwitch ? "true or false" : "a text"),
                           isSwitch ? "notSwitch" : "notText", key);
        }
    }
    values_ = std::move(values);
    return {};
}

template <class T>
T Settings::get(std::string_view key) {
    const std::scoped_lock lock(mutex_);
    loadDefaults();
    const auto setting = values_.find(key);
    // `get_if` gives null for the other kind, so asking for a text under a switch's key reads like
    // a missing key: an empty text, or false the other way round.
    const T* value = setting == values_.end() ? nullptr : std::get_if<T>(&setting->second);
    return value != nullptr ? *value : T();
}

std::string Settings::getString(std::string_view key) {
    return get<std::string>(key);
}

std::string Settings::getAddress(std::string_view key, std::string_view path) {
    std::string server = getString(key);
    // Without a server the result stays empty instead of becoming a bare path, so a caller can
    // test for it.
    if (server.empty()) return {};
    // Drops one slash, so that "host/" and "/scores" make "host/scores"; `path` must bring its
    // own.
    if (server.ends_with('/')) server.pop_back();
    return server.append(path);
}

bool Settings::getBool(std::string_view key) {
    return get<bool>(key);
}

void Settings::set(const std::string& key, Value value) {
    const std::scoped_lock lock(mutex_);
    // Does not read the defaults first and checks neither key nor kind, so a value of another kind
    // replaces the old one.
    values_[key] = std::move(value);
}

}  // namespace engine
