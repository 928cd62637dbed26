#pragma once

#include <string>

namespace engine {

/// True for success; otherwise `error` is one line that a player can act on.
struct Outcome {
    /// The same in parts, by names that a host turns into the player's own language. Empty where only `error` tells.
    struct Parts {
        /// What could not be done, such as "settingsBroken".
        std::string failure;
        /// The file or folder that it concerns.
        std::string subject;
        /// Why, such as "notJson"; empty when only `detail` tells.
        std::string cause;
        /// What the cause concerns, such as a line or a setting's name; or, without a cause, why in the system's words.
        std::string detail;
    };

    std::string error;
    Parts parts = {};

    explicit operator bool() const { return error.empty(); }
};

}  // namespace engine
