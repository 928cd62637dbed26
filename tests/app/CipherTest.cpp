/*
 * Pins down the exact texts that the cipher and the scrambling give, because values stored earlier
 * must stay readable. Fixed pairs are checked in both directions, and other inputs are sent there
 * and back. A wrong key or salt, or a text of another origin, has to give an empty string.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/DataEncryptor.h"
#include "app/store/Hashids.h"
#include "engine/data/Base64.h"

namespace quorvane {
namespace {

constexpr const char* kKey = "twelve chars";

TEST(Cipher, GivesTheKnownAnswers) {
    // Only the first sixteen bytes of a key count, and a shorter one works as if filled up with
    // zeros. kKey has 12 characters, so four zero bytes and more text after it change nothing.
    const struct {
        std::string plain, key, stored;
    } cases[] = {
        {"", kKey, "AAAAAA=="},
        {"1", kKey, "9yQIcixMKEQ="},
        {"5400", kKey, "zf4UrtGO07Y="},
        {"12345", kKey, "GdLNXLCWBWWwgLET"},
        {"9223372036854775807", kKey, "34VUJjFlnaHLc5qeeUwv9EP3y4v8enCF"},
        {"1", kKey + std::string(4, '\0') + "beyond the sixteenth byte", "9yQIcixMKEQ="},
        {"Hello World! 你好，中国！", "1234567890", "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6"},
    };
    for (const auto& [plain, key, stored] : cases) {
        EXPECT_EQ(DataEncryptor::encrypt(plain, key), stored);
        EXPECT_EQ(DataEncryptor::decrypt(stored, key), plain);
    }
    // An empty text also deciphers to "", so a caller can't tell the two apart by the result.
    EXPECT_EQ(DataEncryptor::decrypt("GdLNXLCWBWWwgLET", "another key"), "");
}

TEST(Cipher, AnyBytesGoRoundAndNoneDecipherByAccident) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (std::size_t round = 0; round < 3000; ++round) {
        // Lengths run from 0 to 299, ten times over.
        std::string bytes(round % 300, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        ASSERT_EQ(DataEncryptor::decrypt(DataEncryptor::encrypt(bytes, kKey), kKey), bytes);
        ASSERT_EQ(DataEncryptor::decrypt(bytes, kKey), "");
        ASSERT_EQ(DataEncryptor::decrypt(engine::base64::encode(bytes), kKey), "");
    }
}

TEST(Scrambling, HashidsGivesThePublishedCodes) {
    constexpr const char* kSalt = "this is my salt";
    constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    // The number after the salt is the least length of a code: with 8, the single number 1 gives
    // eight characters.
    const struct {
        Hashids hashids;
        Hashids::Numbers numbers;
        std::string code;
    } cases[] = {
        {{kSalt, 0, kAlphabet}, {683, 94108, 123, 5}, "aBMswoO2UB3Sj"},
        {{kSalt, 8, kAlphabet}, {1}, "gB0NV05e"},
        {{kSalt, 0, "0123456789abcdef"}, {1234567}, "b332db5"},
    };
    for (const auto& [hashids, numbers, code] : cases) {
        EXPECT_EQ(hashids.encode(numbers), code);
        EXPECT_EQ(hashids.decode(code), numbers);
    }
}

TEST(Scrambling, IsUndoneAndRefusesOtherTexts) {
    // Leading zeros must survive, so the text can't be handled as one plain number.
    for (const char* hex : {"0", "00ff", "0123456789abcdef0123456789abcdef"}) {
        const std::string code = DataEncryptor::toHash(hex, "salt");
        EXPECT_GE(code.size(), 8u);
        EXPECT_EQ(DataEncryptor::fromHash(code, "salt"), hex);
        EXPECT_EQ(DataEncryptor::fromHash(code, "pepper"), "");
    }
    EXPECT_EQ(DataEncryptor::toHash("xyz", "salt"), "");
    EXPECT_EQ(DataEncryptor::fromHash("?", "salt"), "");

    for (const char* digits : {"010", "1234567", "26999999"}) {
        EXPECT_EQ(DataEncryptor::fromHashDigit(DataEncryptor::toHashDigit(digits, -40, 7), -40, 7), digits);
    }
    // The texts above begin with 01, 12 or 26. These begin with 00 or 27, end after two digits or
    // hold a letter.
    for (const char* other : {"12", "271", "12a", "00123"}) EXPECT_EQ(DataEncryptor::toHashDigit(other, 1, 2), "");
}

}  // namespace
}  // namespace quorvane
