/*
 * Wraps a rapidjson document in small handles that can be questioned without checks. `parse` puts
 * the document under shared ownership, and each part taken from it points at its own value while
 * sharing that ownership. Queries go through `valueOf`, which turns an absent handle into a null
 * value, so a chain of lookups that fails early runs on to an absent result or the fallback.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace engine {
namespace {

using rapidjson::Value;

/// An absent value answers every question as JSON's null does.
const Value& valueOf(const std::shared_ptr<const void>& value) {
    static const Value absent;
    return value ? *static_cast<const Value*>(value.get()) : absent;
}

std::string_view textOf(const Value& value) {
    // Takes the stored length, since a JSON text may contain a zero character.
    return {value.GetString(), value.GetStringLength()};
}

template <class T>
std::optional<T> as(const Value& value) {
    // The type is asked first because rapidjson's getters assert it. A number written as 3.0 is
    // stored as a double and so is no int.
    return value.Is<T>() ? std::optional(value.Get<T>()) : std::nullopt;
}

}  // namespace

Json Json::parse(std::string_view text, std::string* error, int* errorLine) {
    const auto document = std::make_shared<rapidjson::Document>();
    // Iterative, so that no depth of nesting can overflow the stack.
    document->Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
    // The handle owns the document but points at its root. The cast to `Value` matters, as the
    // pointer is kept untyped and `valueOf` casts it back to that type. A text that is just null
    // also gets here and gives a present value, not an absent one.
    if (!document->HasParseError()) return Json({document, static_cast<const Value*>(document.get())});

    const auto line = 1 + std::ranges::count(text.substr(0, document->GetErrorOffset()), '\n');
    if (error != nullptr)
        *error = fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document->GetParseError()));
    // Both outputs are left untouched when the parse succeeds.
    if (errorLine != nullptr) *errorLine = static_cast<int>(line);
    return {};
}

bool Json::isObject() const {
    return valueOf(value_).IsObject();
}

bool Json::isArray() const {
    return valueOf(value_).IsArray();
}

Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    // Searches in the order written, so the first of two members with the same key wins, and the
    // time grows with the size of the object.
    for (const auto& member : valueOf(value_).GetObject())
        if (textOf(member.name) == key) return part(&member.value);
    return {};
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> all;
    if (!isObject()) return all;
    for (const auto& member : valueOf(value_).GetObject()) all.emplace_back(textOf(member.name), part(&member.value));
    return all;
}

Json Json::at(std::size_t index) const {
    // `size` is 0 for anything but an array, so this one test covers a wrong type as well as an
    // index past the end.
    return index < size() ? part(valueOf(value_).Begin() + index) : Json();
}

std::size_t Json::size() const {
    return isArray() ? valueOf(value_).Size() : 0;
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all(size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = at(i);
    return all;
}

std::optional<std::string> Json::asString() const {
    const Value& value = valueOf(value_);
    return value.IsString() ? std::optional<std::string>(textOf(value)) : std::nullopt;
}

std::optional<bool> Json::asBool() const {
    return as<bool>(valueOf(value_));
}

std::optional<int> Json::asInt() const {
    return as<int>(valueOf(value_));
}

std::optional<std::int64_t> Json::asInt64() const {
    return as<std::int64_t>(valueOf(value_));
}

std::optional<double> Json::asDouble() const {
    const Value& value = valueOf(value_);
    // Accepts whole numbers too, though beyond 2^53 they may be rounded.
    return value.IsNumber() ? std::optional(value.GetDouble()) : std::nullopt;
}

std::string Json::getString(std::string_view key, std::string_view fallback) const {
    return (*this)[key].asString().value_or(std::string(fallback));
}

bool Json::getBool(std::string_view key, bool fallback) const {
    return (*this)[key].asBool().value_or(fallback);
}

int Json::getInt(std::string_view key, int fallback) const {
    // The fallback stands in for a wrong type as well as a missing key: with "5" in quotes under
    // the key and a fallback of 7, the result is 7.
    return (*this)[key].asInt().value_or(fallback);
}

std::int64_t Json::getInt64(std::string_view key, std::int64_t fallback) const {
    return (*this)[key].asInt64().value_or(fallback);
}

double Json::getDouble(std::string_view key, double fallback) const {
    return (*this)[key].asDouble().value_or(fallback);
}

}  // namespace engine
