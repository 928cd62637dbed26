#pragma once

#include <random>
#include <string>
#include <vector>

namespace test {

/// The text with a few stretches overwritten by any byte, or by one of the pieces.
inline std::string mangled(std::string text, const std::vector<std::string>& pieces, std::mt19937& random) {
    for (auto edits = 1 + random() % 6; edits > 0; --edits) {
        const std::size_t place = random() % (text.size() + 1), length = random() % 4;
        const bool anyByte = random() % 8 == 0;
        text.replace(place, length,
                     anyByte ? std::string(1, static_cast<char>(random())) : pieces[random() % pieces.size()]);
    }
    return text;
}

}  // namespace test
