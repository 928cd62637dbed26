/*
 * Turns a font's name and size into a Font, and a letter into a patch of a shared texture page.
 * Fonts::get finds the typeface through the alias table or straight from a file, and keeps one
 * Font for each pair of typeface and size. A Font renders a letter when it is first asked for;
 * rules and halos are made from that glyph and kept in the same way.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Missing.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/Halo.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// Fine enough for a window twice the design size, and it halves cleanly for a small one.
constexpr int kPixelsPerPoint = 2;

/// Pads a letter until its edges lie on whole points, so that it is never stretched to fit the screen's pixels.
Typeface::Bitmap onWholePoints(const Typeface::Bitmap& letter) {
    // The pixels missing to the next whole point: 3 gives 1, and the outer remainder turns the 2
    // of an even count into 0. Negative counts work too, as -3 % 2 is -1 and (2 + 1) % 2 is 1.
    const auto shortOfPoint = [](int pixels) { return (kPixelsPerPoint - pixels % kPixelsPerPoint) % kPixelsPerPoint; };
    if (letter.image.pixels.empty()) return letter;
    // Both edges move outwards: a left of 3 becomes 2, and a top of 5 becomes 6.
    const int left = shortOfPoint(-letter.left), top = shortOfPoint(letter.top);
    const int width = left + letter.image.width, height = top + letter.image.height;
    Image padded(width + shortOfPoint(width), height + shortOfPoint(height), {255, 255, 255, 0});
    padded.paste(letter.image, left, top);
    return {std::move(padded), letter.left - left, letter.top + top, letter.advance};
}

}  // namespace

// Defined here so that the header needs no Json.
struct Fonts::Table {
    Json json;
};

const Glyph& Font::glyph(char32_t letter) {
    const auto [entry, isNew] = glyphs_.try_emplace(letter);
    Glyph& glyph = entry->second;
    // The entry is kept even when nothing can be rendered, so control characters and fonts without
    // a typeface stay blank, with no advance.
    if (!isNew || !typeface_ || letter < U' ') return glyph;

    const Typeface::Bitmap bitmap =
        onWholePoints(typeface_->render(letter, static_cast<int>(std::lround(size_ * kPixelsPerPoint))));
    const auto points = [](int pixels) { return static_cast<float>(pixels) / kPixelsPerPoint; };
    std::tie(glyph.texture, glyph.source) = pages_.add(bitmap.image);
    // Heights count upwards from the baseline: a top of 14 pixels and a height of 18 put the lower
    // edge at -2 points.
    glyph.area = {points(bitmap.left), points(bitmap.top - bitmap.image.height), points(bitmap.image.width),
                  points(bitmap.image.height)};
    glyph.advance = points(bitmap.advance);
    return glyph;
}

const Glyph& Font::rule(char32_t dash) {
    const Glyph& letter = glyph(dash);
    const auto [entry, isNew] = rules_.try_emplace(dash, letter);
    Glyph& rule = entry->second;
    if (!isNew || !letter.texture) return rule;
    // The stroke's middle is even from end to end; its ends are rounded, and the letter's padding lies beyond them.
    const TextureRect& ink = letter.source;
    // Of 30 pixels the middle 10 are taken, starting 10 in. At least one is kept, so that a narrow
    // dash leaves something to stretch.
    const int middle = std::max(1, ink.width / 3);
    rule.source = TextureRect(ink.x + (ink.width - middle) / 2, ink.y, middle, ink.height);
    rule.area = Rect(0, letter.area.bottom(), letter.advance, letter.area.size.height);
    return rule;
}

const Glyph& Font::halo(const Glyph& glyph, int spread, int blur) {
    // Clamped before the lookup, so that all excessive values share one entry.
    spread = std::clamp(spread, 0, kWidestHalo);
    blur = std::clamp(blur, 0, kWidestHalo);
    if (!glyph.texture || spread + blur == 0) return glyph;
    // The key holds the glyph's address, so the glyph must stay where it is; those in glyphs_ and
    // rules_ do, as these maps never move their elements.
    const auto [entry, isNew] = halos_.try_emplace({&glyph, spread, blur}, glyph);
    Glyph& halo = entry->second;
    if (!isNew) return halo;

    const auto [left, top, width, height] = glyph.source;
    const Image letter = glyph.texture->image().part(left, top, width, height);
    std::tie(halo.texture, halo.source) = pages_.add(haloOf(letter, spread * kPixelsPerPoint, blur * kPixelsPerPoint));
    // The area grows by as much as haloOf enlarges the image, while the advance stays the letter's
    // own.
    const auto margin = static_cast<float>(spread + blur);
    halo.area = {glyph.area.origin - Vec2(margin, margin),
                 {glyph.area.size.width + 2 * margin, glyph.area.size.height + 2 * margin}};
    return halo;
}

Fonts& Fonts::getInstance() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : table_(std::make_unique<Table>()), pages_(std::make_unique<GlyphPages>()) {}

Fonts::~Fonts() = default;

const Fonts::Table& Fonts::table() {
    if (!table_->json) table_->json = Json::parse(FileUtils::getInstance().readText("config/fonts.json"));
    return *table_;
}

bool Fonts::has(std::string_view name) {
    return table().json["aliases"].has(name);
}

bool Fonts::isFile(std::string_view name) {
    return has(name) ? name.ends_with(".ttf") : FileUtils::getInstance().exists(std::string(name));
}

Font& Fonts::get(std::string_view name, float size, bool bold) {
    return get(name, size, bold, script_);
}

Font& Fonts::get(std::string_view name, float size, bool bold, std::string_view script) {
    constexpr float largestSize = 256;
    // The table goes before a file of the same name. A file named directly ignores bold and
    // script.
    Typeface* face = !has(name) && isFile(name) ? typeface(std::string(name), 0) : aliased(name, bold, script);
    // Written so that a NaN also becomes 1; as part of a map key it would upset the order.
    size = size > 1 ? std::min(size, largestSize) : 1;
    return fonts_.try_emplace({face, size}, face, size, *pages_).first->second;
}

Typeface* Fonts::aliased(std::string_view name, bool bold, std::string_view script) {
    const Json& json = table().json;
    if (!has(name)) missing::report("font", name);
    const Json family = json["families"][json["aliases"].getString(name, json.getString("default"))];
    const std::string file = family.getString("file");
    return typeface(bold ? family.getString("boldFile", file) : file, family["faces"].getInt(script));
}

Typeface* Fonts::typeface(const std::string& file, int face) {
    // A failed opening is kept as null, so each file and face is tried and reported once.
    const auto [entry, isNew] = typefaces_.try_emplace({file, face});
    if (isNew) entry->second = Typeface::open(FileUtils::getInstance().fullPath(file), face);
    if (isNew && !entry->second) missing::report("font", file);
    return entry->second.get();
}

}  // namespace engine
