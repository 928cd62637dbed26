/*
 * Turns bytes into text and back through a bit buffer: new bits enter at the low end, and whole
 * digits or bytes are taken from the top of those still held. Used bits are not cleared; they
 * drift upwards, and the narrowing at each output drops them.
 */
#include "engine/data/Base64.h"

#include <cstdint>

namespace engine::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;

char digit(std::uint32_t bits) {
    return kAlphabet[bits % kAlphabet.size()];
}

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << kByteBits | static_cast<unsigned char>(byte);
        for (held += kByteBits; held >= kDigitBits; held -= kDigitBits) text += digit(bits >> (held - kDigitBits));
    }
    // Fills the last digit with zero bits. The single byte 77 gives 77 >> 2 = 19, "T", then the
    // low six bits of 77 << 4, 16, "Q", and so "TQ==".
    if (held > 0) text += digit(bits << (kDigitBits - held));
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    while (!text.empty() && (text.back() == '=' || kWhiteSpace.find(text.back()) != std::string_view::npos))
        text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char character : text) {
        const std::size_t value = kAlphabet.find(character);
        if (value == std::string_view::npos) {
            // A "=" with a digit after it also ends here and fails the whole text.
            if (kWhiteSpace.find(character) == std::string_view::npos) return std::nullopt;
            continue;
        }
        bits = bits << kDigitBits | static_cast<std::uint32_t>(value);
        held += kDigitBits;
        if (held < kByteBits) continue;
        held -= kByteBits;
        bytes += static_cast<char>(bits >> held);
    }
    // Otherwise 0, 2 or 4 bits remain, which are dropped whatever their value.
    if (held == kDigitBits) return std::nullopt;  // a lone digit makes no byte
    return bytes;
}

}  // namespace engine::base64
