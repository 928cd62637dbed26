#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Font;
struct Glyph;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// How a text is set.
struct TextFormat {
    /// A side of 0 is as long as the text needs. With a width, lines wrap.
    Size box;
    HAlign horizontal = HAlign::left;
    VAlign vertical = VAlign::top;
    /// 0 for the font's own.
    float lineHeight = 0;
    /// Added between lines.
    float lineSpacing = 0;
};

/// Where the letters of a text go, in the space of its box.
struct TextLayout {
    struct Letter {
        const Glyph* glyph;
        Vec2 pen;
        /// Its place among the text's code points.
        int index;
    };

    /// Lines break at blanks and between Japanese and Chinese letters, but not before closing punctuation.
    static TextLayout of(std::u32string_view text, Font& font, const TextFormat& format);

    std::vector<Letter> letters;
    Size size;
    /// The part that the lines cover; it sticks out of a box that is too low.
    Rect lines;
};

}  // namespace engine
