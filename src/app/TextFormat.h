#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace quorvane {

std::string formatTextWith(std::string_view pattern, fmt::printf_args arguments);

/// Fills a translated printf pattern. One that does not fit the arguments is returned as it stands.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... arguments) {
    return formatTextWith(pattern, fmt::make_format_args<fmt::printf_context>(arguments...));
}

}  // namespace quorvane
