#include "engine/text/Fonts.h"

#include "engine/base/Missing.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/Typeface.h"

namespace engine {

struct Fonts::Table {
    Json json;
};

const Glyph& Font::glyph(char32_t letter) {
    const auto [entry, isNew] = glyphs_.try_emplace(letter);
    Glyph& glyph = entry->second;
    if (!isNew || !typeface_ || letter < U' ') return glyph;

    const Typeface::Bitmap bitmap = typeface_->render(letter, static_cast<int>(std::lround(size_ * pixelsPerPoint_)));
    const auto points = [this](int pixels) { return static_cast<float>(pixels) / pixelsPerPoint_; };
    std::tie(glyph.texture, glyph.source) = pages_.add(bitmap.image);
    glyph.area = {points(bitmap.left), points(bitmap.top - bitmap.image.height), points(bitmap.image.width),
                  points(bitmap.image.height)};
    glyph.advance = points(bitmap.advance);
    return glyph;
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

Font& Fonts::get(std::string_view name, float size, bool bold) {
    constexpr float largestSize = 256;
    const Json& json = table().json;
    if (!has(name)) missing::report("font", name);
    const Json family = json["families"][json["aliases"].getString(name, json.getString("default"))];
    const std::string file = family.getString("file");
    Typeface* face = typeface(bold ? family.getString("boldFile", file) : file, family["faces"].getInt(script_));
    size = size > 1 ? std::min(size, largestSize) : 1;
    return fonts_.try_emplace({face, size, pixelsPerPoint_}, face, size, pixelsPerPoint_, *pages_).first->second;
}

Typeface* Fonts::typeface(const std::string& file, int face) {
    const auto [entry, isNew] = typefaces_.try_emplace({file, face});
    if (isNew) entry->second = Typeface::open(FileUtils::getInstance().fullPath(file), face);
    if (isNew && !entry->second) missing::report("font", file);
    return entry->second.get();
}

}  // namespace engine
