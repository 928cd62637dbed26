#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value in a parsed JSON text, or none. Any question may be put to any value, and one of the wrong type counts
/// as absent: `Json::parse(reply)["App1"].getString("img")`. Copies are cheap and keep the document alive.
class Json {
public:
    Json() = default;
    /// An absent value for a text that is not JSON; `error` then says what is wrong and where.
    static Json parse(std::string_view text, std::string* error = nullptr, int* errorLine = nullptr);

    explicit operator bool() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view key) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    /// An object's members in the order written.
    std::vector<std::pair<std::string, Json>> members() const;

    Json at(std::size_t index) const;
    /// The number of an array's elements.
    std::size_t size() const;
    std::vector<Json> elements() const;

    std::optional<std::string> asString() const;
    std::optional<bool> asBool() const;
    /// Whole numbers that fit only.
    std::optional<int> asInt() const;
    std::optional<std::int64_t> asInt64() const;
    /// Any number.
    std::optional<double> asDouble() const;

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}
    Json part(const void* value) const { return Json({value_, value}); }

    std::shared_ptr<const void> value_;
};

}  // namespace engine
