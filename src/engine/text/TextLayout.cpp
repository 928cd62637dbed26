#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

/// The widths of a paragraph's letters, added up once, so that any stretch of them is measured at once.
class Advances {
public:
    Advances(std::u32string_view paragraph, Font& font) : paragraph_(paragraph), sums_(paragraph.size() + 1, 0) {
        for (std::size_t i = 0; i < paragraph.size(); ++i) sums_[i + 1] = sums_[i] + font.glyph(paragraph[i]).advance;
    }

    /// Where the letters from `begin` to `end` end without the blanks after them.
    std::size_t trimmed(std::size_t begin, std::size_t end) const {
        while (end > begin && paragraph_[end - 1] == U' ') --end;
        return end;
    }
    /// Of the letters from `begin` to `end`, without the blanks at the end.
    float inked(std::size_t begin, std::size_t end) const { return sums_[trimmed(begin, end)] - sums_[begin]; }

private:
    std::u32string_view paragraph_;
    std::vector<float> sums_;
};

/// Breaks one paragraph, a text without line feeds, into lines that fit `boxWidth`.
class Paragraph {
public:
    Paragraph(std::u32string_view text, Font& font, float boxWidth, std::string_view locale)
        : text_(text), advances_(text, font), boxWidth_(boxWidth), locale_(locale) {}

    /// Its lines, their places counted from `offset`.
    void breakInto(std::vector<TextLayout::Line>& lines, std::size_t offset) {
        if (fits(0, text_.size())) {
            addLine(lines, offset, 0, text_.size());
            return;
        }
        const std::vector<std::size_t> breaks = linebreaks::of(text_, locale_);
        auto next = breaks.begin();
        for (std::size_t begin = 0; begin < text_.size();) {
            auto last = next;
            while (last != breaks.end() && fits(begin, *last)) ++last;
            const std::size_t end = last != next ? *std::prev(last) : cut(begin, *next);
            addLine(lines, offset, begin, end);
            begin = end;
            next = std::ranges::upper_bound(breaks, begin);
        }
    }

private:
    bool fits(std::size_t begin, std::size_t end) const { return advances_.inked(begin, end) <= boxWidth_; }

    /// Where a run that cannot fit the box on a line of its own goes on to the next line.
    std::size_t cut(std::size_t begin, std::size_t runEnd) {
        if (strictBreaks_.empty()) strictBreaks_ = linebreaks::of(text_, locale_, linebreaks::Rules::strict);
        std::size_t end = begin;
        for (const std::size_t place : strictBreaks_)
            if (place > begin && place < runEnd && fits(begin, place)) end = place;
        if (end != begin) return end;
        // The first letter goes on the line even when it alone is too wide, so that every line takes one.
        for (end = begin + 1; end < runEnd && fits(begin, end + 1);) ++end;
        return end;
    }

    void addLine(std::vector<TextLayout::Line>& lines, std::size_t offset, std::size_t begin, std::size_t end) const {
        lines.push_back({offset + begin, offset + advances_.trimmed(begin, end), advances_.inked(begin, end)});
    }

    std::u32string_view text_;
    Advances advances_;
    float boxWidth_;
    std::string_view locale_;
    std::vector<std::size_t> strictBreaks_;
};

/// Whether the letter at `i` is a dash beside another, which two make a longer one: "――" in Japanese, "——" in Chinese.
bool isDoubledDash(std::u32string_view text, const TextLayout::Line& line, std::size_t i) {
    const auto sameAt = [&](std::size_t at) { return at >= line.begin && at < line.end && text[at] == text[i]; };
    return (text[i] == U'\u2014' || text[i] == U'\u2015') && (sameAt(i - 1) || sameAt(i + 1));
}

/// The part of `room` that goes before the text.
float leading(float room, auto alignment) {
    return std::round(room * static_cast<float>(alignment) / 2);
}

}  // namespace

std::vector<TextLayout::Line> TextLayout::breakLines(std::u32string_view text, Font& font, float boxWidth,
                                                     std::string_view locale) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        const std::u32string_view paragraph = text.substr(begin, end - begin);
        if (boxWidth > 0 && !paragraph.empty()) {
            Paragraph(paragraph, font, boxWidth, locale).breakInto(lines, begin);
        } else if (end < text.size() || !paragraph.empty()) {
            float width = 0;
            for (const char32_t letter : paragraph) width += font.glyph(letter).advance;
            lines.push_back({begin, end, width});
        }
        begin = end + 1;
    }
    return lines;
}

TextLayout TextLayout::place(std::u32string_view text, std::vector<Line> lines, Font& font, const TextFormat& format) {
    const float lineHeight = format.lineHeight > 0 ? format.lineHeight : font.lineHeight();
    const float pitch = lineHeight + format.lineSpacing;
    Size used(0, lines.empty() ? 0 : pitch * static_cast<float>(lines.size()) - format.lineSpacing);
    for (const Line& line : lines) used.width = std::max(used.width, line.width);

    TextLayout layout;
    layout.textLines = std::move(lines);
    layout.size = {format.box.width > 0 ? format.box.width : used.width,
                   format.box.height > 0 ? format.box.height : used.height};
    const float top = layout.size.height - leading(layout.size.height - used.height, format.vertical);
    layout.lines = {{leading(layout.size.width - used.width, format.horizontal), top - used.height}, used};

    float baseline = top - font.ascent() - std::round((lineHeight - font.lineHeight()) / 2);
    for (const Line& line : layout.textLines) {
        float x = leading(layout.size.width - line.width, format.horizontal);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = isDoubledDash(text, line, i) ? font.rule(text[i]) : font.glyph(text[i]);
            if (glyph.texture) layout.letters.push_back({&glyph, {x, baseline}, static_cast<int>(i)});
            x += glyph.advance;
        }
        baseline -= pitch;
    }
    return layout;
}

}  // namespace engine
