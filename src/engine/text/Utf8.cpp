/*
 * Converts between UTF-8 bytes and code points in both directions. Both decoders draw on one
 * helper that takes a letter off the front of the view; they differ only in whether a malformed
 * byte is replaced or ends the decoding.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool isScalar(char32_t letter) {
    return letter <= 0x10ffff && (letter < 0xd800 || letter > 0xdfff);
}

int encodedLength(char32_t letter) {
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

/// Takes one letter off the front of the text, or one byte if no letter begins there.
std::optional<char32_t> take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() + 1 < static_cast<std::size_t>(length)) return std::nullopt;

    char32_t letter = lead & (0x7fU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80) return std::nullopt;
        letter = letter << 6 | (byte & 0x3f);
    }
    // Turns away surrogates, values past U+10FFFF and overlong forms, such as C0 80 for zero,
    // which needs just one byte.
    if (!isScalar(letter) || encodedLength(letter) != length) return std::nullopt;
    text.remove_prefix(length - 1);
    return letter;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) letters += take(text).value_or(kReplacement);
    return letters;
}

std::optional<std::u32string> decodeStrictly(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        const auto letter = take(text);
        if (!letter) return std::nullopt;
        letters += *letter;
    }
    return letters;
}

std::string encode(std::u32string_view letters) {
    std::string text;
    for (char32_t letter : letters) {
        if (!isScalar(letter)) letter = kReplacement;
        const int length = encodedLength(letter);
        // The shift puts the length's marker bits in the low byte, and the cast drops the rest:
        // for three bytes 0xf00 >> 3 is 0x1e0, which leaves 0xe0.
        const unsigned leadMark = length == 1 ? 0 : 0xf00U >> length;
        text += static_cast<char>(leadMark | letter >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3f));
    }
    return text;
}

}  // namespace engine::utf8
