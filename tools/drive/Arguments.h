#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace quorvane::drive {

/// A command that cannot be carried out; its text becomes the answer's "error".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken from the front. A word that is missing or wrong throws `CommandError`.
class Arguments {
public:
    /// A "#" that begins a word begins a comment.
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string word();
    /// All that is left, blanks included; may be empty.
    std::string rest();
    double number(double lowest, double highest);
    engine::Vec2 point();
    bool startsWithNumber() const;
    void expectEnd() const;

private:
    std::string_view nextWord() const;

    std::string_view rest_;
};

}  // namespace quorvane::drive
