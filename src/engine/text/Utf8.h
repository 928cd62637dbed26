#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decode(std::string_view text);
/// Nothing when the text is not UTF-8.
std::optional<std::u32string> decodeStrictly(std::string_view text);
std::string encode(std::u32string_view letters);

}  // namespace engine::utf8
