#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with "=".
namespace engine::base64 {

std::string encode(std::string_view bytes);
/// Passes over white space and missing padding; nothing for any other text that is not Base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace engine::base64
