#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/base/Handle.h"
#include "engine/render/Texture.h"

namespace engine {

class GlyphPages;
class Typeface;

/// One letter, ready to draw.
struct Glyph {
    /// Null for a blank.
    Texture* texture = nullptr;
    TextureRect source;
    /// In points, from the pen's place on the baseline.
    Rect area;
    float advance = 0;
};

/// A typeface at one size.
class Font {
public:
    /// In points: the most that a halo is thickened, or blurred.
    static constexpr int kWidestHalo = 16;

    Font(Typeface* typeface, float size, GlyphPages& pages) : typeface_(typeface), size_(size), pages_(pages) {}

    const Glyph& glyph(char32_t letter);
    /// A dash drawn over the whole of its advance, so that two or more side by side make one unbroken rule.
    const Glyph& rule(char32_t dash);
    /// One of this font's glyphs, thickened and then blurred by so many points: an outline, a glow or a shadow.
    const Glyph& halo(const Glyph& glyph, int spread, int blur);
    float size() const { return size_; }
    float lineHeight() const { return std::round(size_ * 1.2f); }
    /// From the top of a line to its baseline.
    float ascent() const { return std::round(size_ * 0.98f); }

private:
    Typeface* typeface_;
    float size_;
    GlyphPages& pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, Glyph> rules_;
    std::map<std::tuple<const Glyph*, int, int>, Glyph> halos_;
};

/// Resolves the names of fonts through the alias table "config/fonts.json". Main thread.
class Fonts {
public:
    static Fonts& getInstance();
    Fonts();
    ~Fonts();

    /// Lives as long as the process. A name that is neither in the table nor a file is reported once and
    /// gives the table's default font. The letter forms are those of `setScript`.
    Font& get(std::string_view name, float size, bool bold = false);
    /// The same in the letter forms of `script` ("zh-Hans", "zh-Hant" or anything else for the default), whatever
    /// `setScript` chose: for a text that is in another language than the game's.
    Font& get(std::string_view name, float size, bool bold, std::string_view script);
    /// Whether the table knows the name.
    bool has(std::string_view name);
    /// Whether the name is that of a font file, real or stood in for by the table, rather than of a system font.
    bool isFile(std::string_view name);

    /// Picks the regional letter forms of later labels: "zh-Hans", "zh-Hant", or anything else for the default.
    void setScript(std::string script) { script_ = std::move(script); }

private:
    struct Table;

    const Table& table();
    Typeface* aliased(std::string_view name, bool bold, std::string_view script);
    Typeface* typeface(const std::string& file, int face);

    std::unique_ptr<Table> table_;
    std::string script_;
    std::unique_ptr<GlyphPages> pages_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> typefaces_;
    std::map<std::pair<Typeface*, float>, Font> fonts_;
};

}  // namespace engine
