/*
 * Encodes a list of numbers as a short code and decodes it again. The constructor uses the salt to
 * split the alphabet into three sets that share no letter: digits, separators between numbers, and
 * guards that mark off padding. encode and decode reshuffle a copy of the digits in step, once for
 * each number, so both must make the same shuffles in the same order.
 */
#include "app/store/Hashids.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr std::string_view kPreferredSeparators = "cfhistuCFHISTU";
constexpr double kLettersPerSeparator = 3.5, kLettersPerGuard = 12;

std::size_t codeOf(char letter) {
    return static_cast<unsigned char>(letter);
}

// The same salt gives the same order each time, which decoding relies on. With letters "abc" and
// salt "a", the two swaps give "cba" and then "bca".
void shuffle(std::string& letters, std::string_view salt) {
    if (salt.empty() || letters.empty()) return;
    std::size_t total = 0;
    for (std::size_t i = letters.size() - 1, step = 0; i > 0; --i, ++step) {
        const std::size_t at = step % salt.size();
        total += codeOf(salt[at]);
        std::swap(letters[i], letters[(codeOf(salt[at]) + at + total) % i]);
    }
}

std::size_t shareOf(const std::string& letters, double lettersEach) {
    return static_cast<std::size_t>(std::ceil(static_cast<double>(letters.size()) / lettersEach));
}

std::string takeFront(std::string& letters, std::size_t count) {
    std::string taken = letters.substr(0, count);
    letters.erase(0, count);
    return taken;
}

std::string digitsOf(std::uint64_t number, const std::string& alphabet) {
    std::string digits;
    // Runs at least once, so 0 becomes one digit, the alphabet's first letter.
    do {
        digits.insert(digits.begin(), alphabet[number % alphabet.size()]);
        number /= alphabet.size();
    } while (number > 0);
    return digits;
}

// Neighbouring marks give empty pieces and an empty text gives one, so the result is never without
// a first piece.
std::vector<std::string> splitAtAny(std::string_view text, std::string_view marks) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (marks.find(letter) == std::string_view::npos) {
            pieces.back() += letter;
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

}  // namespace

Hashids::Hashids(std::string_view salt, std::size_t minLength, std::string_view alphabet)
    : salt_(salt), minLength_(minLength), alphabet_(alphabet) {
    for (const char letter : kPreferredSeparators) {
        if (std::erase(alphabet_, letter) > 0) separators_ += letter;
    }
    shuffle(separators_, salt_);
    // With the 36 letters from hashidsFor, 7 become separators and 29 stay; 29 / 3.5 rounds up to
    // 9, so 2 more move over. Of the 27 left, 3 become guards and 24 stay as digits.
    const std::size_t wanted = shareOf(alphabet_, kLettersPerSeparator);
    if (wanted > separators_.size()) separators_ += takeFront(alphabet_, wanted - separators_.size());
    shuffle(alphabet_, salt_);
    guards_ = takeFront(alphabet_, shareOf(alphabet_, kLettersPerGuard));
}

std::string Hashids::encode(const Numbers& numbers) const {
    if (numbers.empty()) return {};
    std::uint64_t checksum = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) checksum += numbers[i] % (i + 100);

    std::string alphabet = alphabet_;
    const char lottery = alphabet[checksum % alphabet.size()];
    std::string code(1, lottery);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        advance(alphabet, lottery);
        const std::string digits = digitsOf(numbers[i], alphabet);
        code += digits;
        if (i + 1 < numbers.size()) code += separators_[numbers[i] % (codeOf(digits[0]) + i) % separators_.size()];
    }
    return pad(code, alphabet, checksum);
}

Hashids::Numbers Hashids::decode(std::string_view code) const {
    const auto parts = splitAtAny(code, guards_);
    // pad puts its first guard in front, so with one or two guards the core is the second piece;
    // without guards it is the first.
    const std::string& core = parts[parts.size() == 2 || parts.size() == 3 ? 1 : 0];
    if (core.empty()) return {};

    Numbers numbers;
    std::string alphabet = alphabet_;
    for (const std::string& digits : splitAtAny(core.substr(1), separators_)) {
        advance(alphabet, core[0]);
        std::uint64_t number = 0;
        for (const char digit : digits) number = number * alphabet.size() + alphabet.find(digit);
        numbers.push_back(number);
    }
    // Foreign letters and overflow give numbers that encode to something else.
    return encode(numbers) == code ? numbers : Numbers();
}

void Hashids::advance(std::string& alphabet, char lottery) const {
    shuffle(alphabet, (lottery + salt_ + alphabet).substr(0, alphabet.size()));
}

std::string Hashids::pad(std::string code, std::string alphabet, std::uint64_t checksum) const {
    const auto guardFor = [&](char letter) { return guards_[(checksum + codeOf(letter)) % guards_.size()]; };
    if (code.size() < minLength_) code.insert(code.begin(), guardFor(code[0]));
    // By now the code holds a guard, the lottery letter and at least one digit, so code[2] exists.
    if (code.size() < minLength_) code += guardFor(code[2]);

    const std::size_t half = alphabet.size() / 2;
    while (code.size() < minLength_) {
        // The copy keeps the salt unchanged while alphabet is being rearranged.
        shuffle(alphabet, std::string(alphabet));
        code.insert(0, alphabet, half).append(alphabet, 0, half);
        // Cuts both ends evenly to keep the core in the middle. With 24 digits and a minimum of 8,
        // a 4-letter code grows to 12 + 4 + 12 = 28 and is cut to 2 + 4 + 2.
        if (code.size() > minLength_) code = code.substr((code.size() - minLength_) / 2, minLength_);
    }
    return code;
}

}  // namespace quorvane
