#pragma once

#include <string>

namespace engine {

/// True for success; otherwise `error` is one line that a player can act on.
struct Outcome {
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

}  // namespace engine
