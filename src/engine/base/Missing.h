#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pictures, sounds, fonts and texts that were asked for and not found. Any thread.
namespace engine::missing {

/// Logs the name the first time it is reported. `kind` is "picture", "sound", "font" or "text".
void report(std::string_view kind, std::string_view name);
std::vector<std::string> names();

}  // namespace engine::missing
