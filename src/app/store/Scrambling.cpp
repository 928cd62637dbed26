/*
 * Offers two reversible codings: hex text as a Hashids code, and digit text as a capital letter
 * followed by digits. The way back needs the same salt, or the same a and b, as the way there.
 * Input of the wrong form gives an empty string.
 */
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "app/DataEncryptor.h"
#include "app/store/Hashids.h"

namespace quorvane {

namespace {

constexpr std::string_view kDigits = "0123456789", kHexDigits = "0123456789abcdefABCDEF";
constexpr int kLetterCount = 26;

Hashids hashidsFor(std::string_view salt) {
    constexpr std::size_t kMinLength = 8;
    return {salt, kMinLength, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
}

bool consistsOf(std::string_view text, std::string_view letters) {
    return text.find_first_not_of(letters) == std::string_view::npos;
}

int modulo(std::int64_t value, int divisor) {
    // Stays within 0 to divisor - 1 for negative values too: -3 and 10 give 7, where % alone gives
    // -3.
    return static_cast<int>((value % divisor + divisor) % divisor);
}

std::int64_t digitSum(std::string_view digits) {
    return std::accumulate(digits.begin(), digits.end(), std::int64_t{0},
                           [](std::int64_t sum, char digit) { return sum + (digit - '0'); });
}

/// `direction` is 1 to scramble and -1 to undo it.
void shiftDigits(std::string& digits, std::int64_t firstShift, int direction) {
    std::int64_t shift = firstShift;
    for (char& digit : digits) digit = static_cast<char>('0' + modulo(digit - '0' + direction * shift++, 10));
}

void swapPairs(std::string& digits) {
    // This is its own inverse; with an odd count the last digit stays put.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) std::swap(digits[i], digits[i + 1]);
}

}  // namespace

std::string DataEncryptor::toHash(std::string_view text, std::string_view salt) {
    // Twelve hex digits and the leading 1 take 49 bits, so a number fits in 64. The text "00ff" is
    // read as 0x100ff, or 65791.
    constexpr std::size_t kDigitsPerNumber = 12;
    if (!consistsOf(text, kHexDigits)) return {};
    Hashids::Numbers numbers;
    for (std::size_t at = 0; at < text.size(); at += kDigitsPerNumber) {
        // The leading 1 keeps leading zeros.
        numbers.push_back(std::stoull(fmt::format("1{}", text.substr(at, kDigitsPerNumber)), nullptr, 16));
    }
    return hashidsFor(salt).encode(numbers);
}

std::string DataEncryptor::fromHash(std::string_view text, std::string_view salt) {
    std::string hex;
    // substr(1) drops the leading 1 that toHash added. Capital hex digits come back in lower case.
    for (const std::uint64_t number : hashidsFor(salt).decode(text)) hex += fmt::format("{:x}", number).substr(1);
    return hex;
}

// With a = 3 and b = 1, "0512" has head 5 and rest "12". The letter is 3 + 5 + 3 = 11, an L;
// shifts of 1 and 2 make "24", the swap "42", and the result is "L42".
std::string DataEncryptor::toHashDigit(std::string_view text, int a, int b) {
    if (text.size() < 3 || !consistsOf(text, kDigits)) return {};
    const int head = (text[0] - '0') * 10 + (text[1] - '0');
    // One capital for each of 01 to 26: a 00 could not be told from 26 on the way back.
    if (head < 1 || head > kLetterCount) return {};

    std::string rest(text.substr(2));
    const auto letter = static_cast<char>('A' + modulo(digitSum(rest) + head + a, kLetterCount));
    shiftDigits(rest, b, 1);
    swapPairs(rest);
    return letter + rest;
}

std::string DataEncryptor::fromHashDigit(std::string_view text, int a, int b) {
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'Z' || !consistsOf(text.substr(1), kDigits)) return {};

    std::string rest(text.substr(1));
    swapPairs(rest);
    shiftDigits(rest, b, -1);
    // The digit sum has to wait until the shifts are undone, since the letter was made from the
    // original digits.
    const int head = modulo(text[0] - 'A' - digitSum(rest) - a, kLetterCount);
    return fmt::format("{:02}{}", head == 0 ? kLetterCount : head, rest);
}

}  // namespace quorvane
