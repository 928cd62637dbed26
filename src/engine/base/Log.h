#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// One line at a time to standard error, from any thread.
namespace engine::log {

enum class Level { debug, info, warning, error };
using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);
/// Sends the lines elsewhere; an empty sink restores standard error, where debug lines are dropped.
void setSink(Sink sink);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
