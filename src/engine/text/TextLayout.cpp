#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー…～）」』】》〉〕”’ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【《〈〔“‘(";

bool isIdeographic(char32_t letter) {
    return letter >= 0x2e80;
}

bool mayBreakBetween(char32_t before, char32_t next) {
    if (next == U' ' || kNeverFirst.find(next) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U' ' || before == U'-' || isIdeographic(before) || isIdeographic(next);
}

struct Line {
    std::size_t begin, end;
    float width;
};

/// Where the line that starts at `begin` ends: at a line feed, or at the last break that fits.
std::size_t endOfLine(std::u32string_view text, std::size_t begin, Font& font, float boxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (boxWidth <= 0) continue;
        if (i > begin && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font.glyph(text[i]).advance;
        if (width > boxWidth && i > begin && text[i] != U' ') return lastBreak != 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<Line> breakLines(std::u32string_view text, Font& font, float boxWidth) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = endOfLine(text, begin, font, boxWidth);
        const std::size_t next = end < text.size() && text[end] == U'\n' ? end + 1 : end;
        while (boxWidth > 0 && end > begin && text[end - 1] == U' ') --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) width += font.glyph(text[i]).advance;
        lines.push_back({begin, end, width});
        begin = next;
    }
    return lines;
}

/// The part of `room` that goes before the text.
float leading(float room, auto alignment) {
    return std::round(room * static_cast<float>(alignment) / 2);
}

}  // namespace

TextLayout TextLayout::of(std::u32string_view text, Font& font, const TextFormat& format) {
    const std::vector<Line> lines = breakLines(text, font, format.box.width);
    const float lineHeight = format.lineHeight > 0 ? format.lineHeight : font.lineHeight();
    const float pitch = lineHeight + format.lineSpacing;
    Size used(0, lines.empty() ? 0 : pitch * static_cast<float>(lines.size()) - format.lineSpacing);
    for (const Line& line : lines) used.width = std::max(used.width, line.width);

    TextLayout layout;
    layout.size = {format.box.width > 0 ? format.box.width : used.width,
                   format.box.height > 0 ? format.box.height : used.height};
    const float top = layout.size.height - leading(layout.size.height - used.height, format.vertical);
    layout.lines = {{leading(layout.size.width - used.width, format.horizontal), top - used.height}, used};

    float baseline = top - font.ascent() - std::round((lineHeight - font.lineHeight()) / 2);
    for (const Line& line : lines) {
        float x = leading(layout.size.width - line.width, format.horizontal);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = font.glyph(text[i]);
            if (glyph.texture) layout.letters.push_back({&glyph, {x, baseline}, static_cast<int>(i)});
            x += glyph.advance;
        }
        baseline -= pitch;
    }
    return layout;
}

}  // namespace engine
