#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// The Hashids algorithm: a list of numbers to and from a short salted code.
class Hashids {
public:
    using Numbers = std::vector<std::uint64_t>;

    /// The alphabet has at least 16 letters, all different.
    Hashids(std::string_view salt, std::size_t minLength, std::string_view alphabet);

    std::string encode(const Numbers& numbers) const;
    /// Empty for a text that `encode` does not make.
    Numbers decode(std::string_view code) const;

private:
    void advance(std::string& alphabet, char lottery) const;
    std::string pad(std::string code, std::string alphabet, std::uint64_t checksum) const;

    std::string salt_;
    std::size_t minLength_;
    std::string alphabet_, separators_, guards_;
};

}  // namespace quorvane
