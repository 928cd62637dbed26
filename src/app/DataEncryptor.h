#pragma once

#include <string>
#include <string_view>

namespace quorvane {

/// The cipher of saved values: XXTEA over the text and its length, then Base64. It keeps idle hands out of a save;
/// it is no protection for secrets.
class DataEncryptor {
public:
    static DataEncryptor& getInstance();

    /// Only the first 16 bytes of the key count.
    static std::string encrypt(std::string_view text, std::string_view key);
    /// Empty when the text does not decipher.
    static std::string decrypt(std::string_view text, std::string_view key);

    /// Hexadecimal text to and from a Hashids code of at least 8 digits and capitals. Empty for any other input.
    static std::string toHash(std::string_view text, std::string_view salt);
    static std::string fromHash(std::string_view text, std::string_view salt);

    /// Three or more digits, the first two making 01 to 26, to and from a capital and shuffled digits.
    /// Empty for any other input. A leading 00 is refused: it would share its capital with 26 and come back as 26.
    static std::string toHashDigit(std::string_view text, int a, int b);
    static std::string fromHashDigit(std::string_view text, int a, int b);
};

}  // namespace quorvane
