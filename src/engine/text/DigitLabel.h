#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A text whose letters are the equal cells of a picture, in the order of their codes, and whose blanks are narrow.
/// Anchored at its centre.
class DigitLabel : public Node {
public:
    /// `first` is the letter in the first cell.
    static Handle<DigitLabel> create(std::string_view text, std::string_view strip, Size cell, char first);
    DigitLabel(std::string_view text, std::string_view strip, Size cell, char first);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    /// Changes to another strip with the same cells.
    void setStrip(std::string_view strip);

protected:
    void draw(DrawList& list, const Transform& toScreen, Color color) const override;

private:
    std::string text_;
    Handle<Picture> strip_;
    Size cell_;
    char first_;
};

}  // namespace engine
