#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

namespace engine {

/// Builds one JSON object on one line: `JsonWriter().add("ok", true).add("sizes", sizes).text()`.
/// A value is a text, a number, a bool, nullptr, another JsonWriter, or an optional or a range of these.
class JsonWriter {
public:
    template <class T>
    JsonWriter& add(std::string_view key, const T& value) {
        if (!members_.empty()) members_ += ',';
        write(key);
        members_ += ':';
        write(value);
        return *this;
    }

    /// Adds every member of `other`.
    JsonWriter& merge(const JsonWriter& other);
    std::string text() const { return '{' + members_ + '}'; }

private:
    /// Bytes that are not UTF-8 become the replacement character.
    void write(std::string_view text);
    void write(std::nullptr_t) { members_ += "null"; }
    void write(const JsonWriter& object) { members_ += object.text(); }
    void write(std::same_as<bool> auto flag) { members_ += flag ? "true" : "false"; }
    /// Infinities and not-a-number become null.
    void write(double number);
    void write(float number);

    template <std::integral T>
    requires(!std::same_as<T, bool>) void write(T number) { members_ += std::to_string(number); }

    template <class T>
    void write(const std::optional<T>& value) {
        value ? write(*value) : write(nullptr);
    }

    template <std::ranges::range Range>
    requires(!std::convertible_to<Range, std::string_view>) void write(const Range& values) {
        members_ += '[';
        for (const auto& value : values) {
            if (members_.back() != '[') members_ += ',';
            write(value);
        }
        members_ += ']';
    }

    std::string members_;
};

}  // namespace engine
