#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/data/Outcome.h"

namespace engine {

/// What differs between installations: addresses, keys and switches. The defaults are the asset
/// "config/settings.json", read on first use once the asset root is known. Any thread.
class Settings {
public:
    using Value = std::variant<std::string, bool>;

    static Settings& getInstance();

    /// Overrides the defaults key by key from a file of one JSON object. A file that cannot be read, or holds a value
    /// of another type than its default, changes nothing. Unknown keys are logged and passed over.
    [[nodiscard]] Outcome load(const std::string& path);

    /// Empty, or false, for an unknown key.
    std::string getString(std::string_view key);
    bool getBool(std::string_view key);
    /// `path` on the server whose base address that key holds; empty while it holds none.
    std::string getAddress(std::string_view key, std::string_view path);
    void set(const std::string& key, Value value);

private:
    void loadDefaults();
    template <class T>
    T get(std::string_view key);

    std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    bool hasDefaults_ = false;
};

}  // namespace engine
