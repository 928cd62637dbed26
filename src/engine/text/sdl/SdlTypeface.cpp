/*
 * Renders single letters through SDL_ttf and cuts each to the pixels that have ink. One font
 * handle is resized on demand, so a render sets the size first, then reads the metrics, draws the
 * letter's cell and works out from the ink where the image lies relative to the pen.
 */
#include <SDL_ttf.h>

#include "engine/render/sdl/SdlHandle.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

Uint8 alphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may exceed the width times four, so the row is found in bytes
    // before pixels are indexed.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
}

// The smallest rectangle around all pixels that are not fully transparent. It starts empty, and a
// union with an empty rectangle gives the other one, so a blank cell yields zero width and height.
SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            if (alphaAt(surface, x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

/// One open font serves every size: opening a CJK font again costs milliseconds and megabytes.
class SdlTypeface final : public Typeface {
public:
    explicit SdlTypeface(TTF_Font* font) : font_(font, TTF_CloseFont) { TTF_SetFontHinting(font, TTF_HINTING_LIGHT); }

    Bitmap render(char32_t letter, int pixelSize) override {
        if (pixelSize != pixelSize_) TTF_SetFontSize(font_.get(), pixelSize_ = pixelSize);
        Bitmap bitmap;
        int leftBearing = 0;
        TTF_GlyphMetrics32(font_.get(), letter, &leftBearing, nullptr, nullptr, nullptr, &bitmap.advance);
        const SurfaceHandle cell(TTF_RenderGlyph32_Blended(font_.get(), letter, {255, 255, 255, 255}));
        // Without a cell the image stays empty, but the advance read above is still returned.
        if (!cell) return bitmap;

        const SDL_Rect ink = inkOf(*cell);
        bitmap.image = Image(ink.w, ink.h, colors::white);
        for (int y = 0; y < ink.h; ++y)
            for (int x = 0; x < ink.w; ++x) bitmap.image.at(x, y).a = alphaAt(*cell, ink.x + x, ink.y + y);
        // SDL_ttf shifts a letter with a negative bearing right to fit its cell, so that shift is
        // taken back here; a positive bearing already shows as empty columns in ink.x.
        bitmap.left = ink.x + std::min(leftBearing, 0);
        // The cell's top row lies one ascent above the baseline: with an ascent of 18 and ink from
        // row 5, the top is 13.
        bitmap.top = TTF_FontAscent(font_.get()) - ink.y;
        return bitmap;
    }

private:
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font_;
    int pixelSize_ = 0;
};

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& file, int face) {
    // SDL_ttf counts its initialisations, hence the check before another.
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // Merely opens the font; `render` sets the size it needs.
    constexpr int anySize = 20;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), anySize, face);
    return font ? std::make_unique<SdlTypeface>(font) : nullptr;
}

}  // namespace engine
