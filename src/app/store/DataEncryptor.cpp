/*
 * Turns text into enciphered Base64 and back with a 16-byte key. Encrypting packs the bytes into
 * 32-bit words, adds the text's length as a last word, scrambles the block in place and encodes
 * it. Decrypting takes the steps backwards and uses the length word to drop the padding and to
 * spot a damaged block.
 */
#include "app/DataEncryptor.h"

#include <cstdint>
#include <vector>

#include "engine/data/Base64.h"

namespace quorvane {

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9e3779b9;
constexpr std::size_t kWordBytes = 4, kKeyWords = 4;

std::size_t wordsFor(std::size_t bytes) {
    return (bytes + kWordBytes - 1) / kWordBytes;
}

/// Little-endian, padded with zero bytes.
Words toWords(std::string_view bytes) {
    Words words(wordsFor(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // unsigned char keeps a byte above 127 from spreading its sign bit over the word. The text
        // "ab" gives 0x6261.
        words[i / kWordBytes] |= Word{static_cast<unsigned char>(bytes[i])} << (i % kWordBytes * 8);
    }
    return words;
}

std::string toBytes(const Words& words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(words[i / kWordBytes] >> (i % kWordBytes * 8));
    return bytes;
}

Words toKey(std::string_view text) {
    Words key = toWords(text);
    // A short key is filled up with zero words, and a long one is cut after 16 bytes.
    key.resize(kKeyWords);
    return key;
}

/// A single word is left as it is.
Word cyclesFor(const Words& block) {
    // Two words get 6 + 26 = 32 cycles; 53 words or more get 6.
    return block.size() < 2 ? 0 : static_cast<Word>(6 + 52 / block.size());
}

/// What XXTEA adds to one word, from its neighbours in the ring.
Word mix(const Words& block, std::size_t at, Word sum, const Words& key) {
    const Word before = block[at == 0 ? block.size() - 1 : at - 1];
    const Word after = block[at + 1 == block.size() ? 0 : at + 1];
    const Word keyWord = key[(at ^ (sum >> 2)) % kKeyWords];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

void encipher(Words& block, const Words& key) {
    const Word cycles = cyclesFor(block);
    for (Word cycle = 1; cycle <= cycles; ++cycle) {
        for (std::size_t at = 0; at < block.size(); ++at) block[at] += mix(block, at, cycle * kDelta, key);
    }
}

// Cycles and words run in the opposite order to encipher, so mix sees the same neighbours that it
// saw then and gives exactly the amount that was added.
void decipher(Words& block, const Words& key) {
    for (Word cycle = cyclesFor(block); cycle >= 1; --cycle) {
        for (std::size_t at = block.size(); at-- > 0;) block[at] -= mix(block, at, cycle * kDelta, key);
    }
}

}  // namespace

DataEncryptor& DataEncryptor::getInstance() {
    static DataEncryptor instance;
    return instance;
}

std::string DataEncryptor::encrypt(std::string_view text, std::string_view key) {
    Words block = toWords(text);
    block.push_back(static_cast<Word>(text.size()));
    encipher(block, toKey(key));
    return engine::base64::encode(toBytes(block, block.size() * kWordBytes));
}

std::string DataEncryptor::decrypt(std::string_view text, std::string_view key) {
    Words block = toWords(engine::base64::decode(text).value_or(""));
    if (block.empty()) return {};
    decipher(block, toKey(key));
    const std::size_t length = block.back();
    // A three-word block fits lengths 5 to 8. Any other length there means damage or a wrong key
    // and gives the empty string, as an enciphered empty text does too.
    return wordsFor(length) == block.size() - 1 ? toBytes(block, length) : std::string();
}

}  // namespace quorvane
