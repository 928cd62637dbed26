#pragma once

#include <string>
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
    /// The language whose rules decide where lines break: "ja", "zh-Hant", "zh-Hans", "en".
    std::string locale;
};

/// Where the letters of a text go, in the space of its box.
struct TextLayout {
    struct Letter {
        const Glyph* glyph;
        Vec2 pen;
        /// Its place among the text's code points.
        int index;
    };

    /// A line of the text: code points `begin` to `end`, without the blanks at its end.
    struct Line {
        std::size_t begin, end;
        float width;
    };

    /// The text's lines: at each line feed, and in a box with a width, wherever the text's language lets a line
    /// end. A run that cannot fit the box on a line of its own is cut where the language's strict rules allow, or
    /// else after its last letter that fits.
    static std::vector<Line> breakLines(std::u32string_view text, Font& font, float boxWidth, std::string_view locale);
    /// Sets the lines that `breakLines` found in the box.
    static TextLayout place(std::u32string_view text, std::vector<Line> lines, Font& font, const TextFormat& format);
    static TextLayout of(std::u32string_view text, Font& font, const TextFormat& format) {
        return place(text, breakLines(text, font, format.box.width, format.locale), font, format);
    }

    std::vector<Line> textLines;
    std::vector<Letter> letters;
    Size size;
    /// The part that the lines cover; it sticks out of a box that is too low.
    Rect lines;
};

}  // namespace engine
