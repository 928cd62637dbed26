#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::java {

/// JNI's notation for a type. A type without one here cannot cross the boundary, and does not compile.
template <class T>
extern const std::string_view kTypeCode;
template <>
inline constexpr std::string_view kTypeCode<void> = "V";
template <>
inline constexpr std::string_view kTypeCode<bool> = "Z";
template <>
inline constexpr std::string_view kTypeCode<std::int32_t> = "I";
template <>
inline constexpr std::string_view kTypeCode<std::int64_t> = "J";
template <>
inline constexpr std::string_view kTypeCode<float> = "F";
template <>
inline constexpr std::string_view kTypeCode<std::string> = "Ljava/lang/String;";

/// The zero-terminated signature of a method: `kSignature<bool, int, float>` is "(IF)Z".
template <class Result, class... Args>
inline constexpr auto kSignature = [] {
    std::array<char, (kTypeCode<Args>.size() + ... + kTypeCode<Result>.size()) + sizeof "()"> text{};
    auto end = text.begin();
    for (std::string_view part : {std::string_view("("), kTypeCode<Args>..., std::string_view(")"), kTypeCode<Result>})
        for (char letter : part) *end++ = letter;
    return text;
}();

}  // namespace engine::java
