#include "Fuzz.h"
#include "app/DataEncryptor.h"
#include "engine/data/Base64.h"

using quorvane::DataEncryptor;

/// The input's first line is the key, and the rest the text.
void fuzz(std::string_view input) {
    const std::size_t newline = input.find('\n');
    const std::string_view key = input.substr(0, newline), text = input.substr(newline + 1);

    require(DataEncryptor::decrypt(DataEncryptor::encrypt(text, key), key) == text, "a text comes back whole");
    require(DataEncryptor::decrypt(text, key).size() <= text.size(), "deciphering makes nothing up");
    require(DataEncryptor::decrypt(engine::base64::encode(text), key).size() <= text.size(), "nor from any block");

    // The scrambled codes are short, and slow to make when they are not.
    const std::string_view code = text.substr(0, 40), salt = key.substr(0, 40);
    DataEncryptor::fromHash(code, salt);
    if (const std::string hash = DataEncryptor::toHash(code, salt); !hash.empty())
        require(DataEncryptor::fromHash(hash, salt).size() == code.size(), "a hash keeps every digit");

    const int shift = static_cast<int>(std::hash<std::string_view>()(key));
    DataEncryptor::fromHashDigit(code, shift, ~shift);
    if (const std::string hash = DataEncryptor::toHashDigit(code, shift, ~shift); !hash.empty())
        require(DataEncryptor::fromHashDigit(hash, shift, ~shift) == code, "digits come back");
}
