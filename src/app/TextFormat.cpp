#include "app/TextFormat.h"

namespace quorvane {

namespace {

/// Whether a field's width or precision could run to gigabytes: one of four digits, or one taken from an argument.
/// A field that the pattern's end cuts short counts too, because fmt would read on past it.
bool hasUnboundedField(std::string_view pattern) {
    constexpr int kMostDigits = 3;
    bool inField = false;
    int digits = 0;
    for (const char letter : pattern) {
        if (!inField) {
            inField = letter == '%';
            continue;
        }
        digits = letter >= '0' && letter <= '9' ? digits + 1 : 0;
        if (letter == '*' || digits > kMostDigits) return true;
        inField = digits > 0 || std::string_view("$-+ #.").find(letter) != std::string_view::npos;
    }
    return inField;
}

}  // namespace

std::string formatTextWith(std::string_view pattern, fmt::printf_args arguments) {
    if (hasUnboundedField(pattern)) return std::string(pattern);
    try {
        return fmt::vsprintf(fmt::string_view(pattern), arguments);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace quorvane
