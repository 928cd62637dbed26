/*
 * Composes a message box in memory as one image and shows it on a plain SDL window surface until a
 * key, a click or a close ends it. `showPanelBox` checks for the files it needs, renders the box
 * once with each state of the button, then alternates between presenting one of the two and
 * waiting for an event. The layout follows from the measured height of the texts. `buttonPlace`
 * computes it for the drawing and for the hit test alike, so a click is judged against the place
 * where the button was drawn.
 */
#include "desktop/window/PanelBox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Fonts.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

// In the window's pixels, as on the game's own dialogs at the design size.
constexpr int kWidth = 560, kMargin = 40, kGap = 24, kPanelEnd = 48;
// 560 less a margin of 40 on either side leaves 480 pixels for the title and the text.
constexpr int kContentWidth = kWidth - 2 * kMargin;
constexpr int kTitleSize = 34, kTextSize = 22, kButtonTextSize = 26, kLineSpacing = 8, kButtonPadding = 20;
constexpr Color kGold{255, 222, 120}, kWhite{255, 255, 255};
constexpr const char* kPanel = "desktop/panel.png";
constexpr const char* kButton = "desktop/button_small.png";
constexpr const char* kButtonPressed = "desktop/button_small_press.png";
/// How often a box that nothing happens to is drawn again.
constexpr int kRedrawMs = 250;
/// Without it, the game's letters are not to be found.
constexpr const char* kFontTable = "config/fonts.json";
/// The game has yet to add the pictures' folder to the places that it looks in.
constexpr const char* kPictures = "artworks/";

/// The game's letters are drawn at two pixels a point.
constexpr float kPixelsPerPoint = 2;

// A picture that cannot be decoded becomes a single pixel of the colour that `panelOf` fills its
// canvas with, so a missing panel gives a flat box instead of a failure.
Image pictureOf(const char* name) {
    return Image::decode(FileUtils::getInstance().readText(kPictures + std::string(name)))
        .value_or(Image(1, 1, {24, 28, 66, 255}));
}

void blend(Image& canvas, int x, int y, Color color, std::uint8_t alpha) {
    // Clipping is done here and nowhere else, so letters and pictures may hang over the canvas's
    // edges without their callers checking.
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || alpha == 0) return;
    Color& pixel = canvas.at(x, y);
    const auto mix = [alpha](std::uint8_t under, std::uint8_t over) {
        // Adding 127 rounds to the nearest value instead of down. White at alpha 128 over black
        // gives (255 * 128 + 127) / 255 = 128, and alpha 255 gives exactly the upper colour.
        return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
    };
    pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), 255};
}

/// A picture laid over the canvas by its own transparency.
void paste(Image& canvas, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.at(x, y);
            blend(canvas, left + x, top + y, {pixel.r, pixel.g, pixel.b, 255}, pixel.a);
        }
}

/// A text set in a box of a width, as a label of the game sets it.
class Lettering {
public:
    // Callers think in pixels and the layout in points, so sizes are halved on the way in: a 34
    // pixel title is asked for at 17 points, in a box 240 points wide. The font is given the
    // locale only for Chinese, while the layout is given it for every language.
    Lettering(const std::string& text, int pixelSize, int width, const BoxWords& words)
        : letters_(utf8::decode(text)),
          font_(Fonts::getInstance().get(fonts::kGothic, static_cast<float>(pixelSize) / kPixelsPerPoint,
                                         pixelSize > kTextSize, words.locale.starts_with("zh") ? words.locale : "")),
          layout_(TextLayout::of(letters_, font_,
                                 {.box = {static_cast<float>(width) / kPixelsPerPoint, 0},
                                  .horizontal = HAlign::center,
                                  .lineSpacing = kLineSpacing / kPixelsPerPoint,
                                  .locale = words.locale})) {}

    int height() const { return static_cast<int>(std::lround(layout_.size.height * kPixelsPerPoint)); }
    int width() const { return static_cast<int>(std::lround(layout_.lines.size.width * kPixelsPerPoint)); }

    // Copies each glyph from its atlas page pixel for pixel, without scaling. Only the page's
    // alpha is used, as coverage; the colour is the caller's.
    void draw(Image& canvas, int left, int top, Color color) const {
        for (const TextLayout::Letter& letter : layout_.letters) {
            const Glyph& glyph = *letter.glyph;
            const Image& page = glyph.texture->image();
            const float x = (letter.pen.x + glyph.area.left()) * kPixelsPerPoint;
            // The layout counts upwards from its bottom and the image downwards from its top, so y
            // is flipped. In a layout 20 points high, a pen at 5 and a glyph top at 12 put the
            // first row (20 - 5 - 12) * 2 = 6 pixels down.
            const float y = (layout_.size.height - letter.pen.y - glyph.area.top()) * kPixelsPerPoint;
            for (int row = 0; row < glyph.source.height; ++row)
                for (int column = 0; column < glyph.source.width; ++column)
                    blend(canvas, left + static_cast<int>(std::lround(x)) + column,
                          top + static_cast<int>(std::lround(y)) + row, color,
                          page.at(glyph.source.x + column, glyph.source.y + row).a);
        }
    }

private:
    // The order of these members matters: they are initialised as declared, and the layout is
    // built from the two before it.
    std::u32string letters_;
    Font& font_;
    TextLayout layout_;
};

/// The panel at a height: its ends as they are, its middle stretched.
Image panelOf(int height) {
    const Image panel = pictureOf(kPanel);
    // A panel lower than two full ends gives each end half of its height, so the ends never
    // overlap in the source.
    const int end = std::min(kPanelEnd, panel.height / 2);
    Image canvas(kWidth, height, {24, 28, 66, 255});
    for (int y = 0; y < height; ++y) {
        int source = y;
        if (y >= height - end) {
            source = panel.height - (height - y);
        } else if (y >= end) {
            // Maps the canvas's middle rows evenly onto the picture's. With a picture 200 high and
            // a box of 300, row 150 reads 48 + 102 * 104 / 204 = row 100, while the last 48 rows
            // are taken unstretched from the picture's foot.
            source = end + (y - end) * (panel.height - 2 * end) / std::max(1, height - 2 * end);
        }
        // A picture narrower than the box leaves the fill colour on the right, and a wider one is
        // cut off.
        for (int x = 0; x < std::min(kWidth, panel.width); ++x) canvas.at(x, y) = panel.at(x, source);
    }
    return canvas;
}

struct ButtonPlace {
    int left, top, width, height;
};

// Stacks margin, title, gap, text and gap. A title 40 high and a text 60 high put the button's top
// at 40 + 40 + 24 + 60 + 24 = 188. The unpressed picture sets the size for both states, so the
// clickable area stays put while the button is held.
ButtonPlace buttonPlace(const BoxWords& words) {
    const Image button = pictureOf(kButton);
    const int top = kMargin + Lettering(words.title, kTitleSize, kContentWidth, words).height() + kGap +
                    Lettering(words.text, kTextSize, kContentWidth, words).height() + kGap;
    return {(kWidth - button.width) / 2, top, button.width, button.height};
}

bool isOnButton(const BoxWords& words, int x, int y) {
    const ButtonPlace button = buttonPlace(words);
    return x >= button.left && x < button.left + button.width && y >= button.top && y < button.top + button.height;
}

void present(SDL_Window* window, const Image& picture) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    // The surface borrows the picture's pixels, so the picture must outlive it; freeing the
    // surface leaves them alone. The blit only reads them, which is why the const may be cast
    // away.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.pixels.data()), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (screen && source) {
        SDL_BlitSurface(source, nullptr, screen, nullptr);
        SDL_UpdateWindowSurface(window);
    }
    SDL_FreeSurface(source);
}

// Besides answering whether the box is done, this keeps `pressed` up to date, from which the loop
// picks the picture to show.
bool closes(const SDL_Event& event, const BoxWords& words, bool& pressed) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
        }
        case SDL_MOUSEBUTTONDOWN: pressed = isOnButton(words, event.button.x, event.button.y); return false;
        case SDL_MOUSEBUTTONUP:
            // A click counts only when it both begins and ends on the button. The flag is cleared
            // first, so letting go elsewhere cancels the press.
            return std::exchange(pressed, false) && isOnButton(words, event.button.x, event.button.y);
        default: return false;
    }
}

}  // namespace

Image drawPanelBox(const BoxWords& words, bool pressed) {
    const Lettering title(words.title, kTitleSize, kContentWidth, words);
    const Lettering text(words.text, kTextSize, kContentWidth, words);
    const ButtonPlace button = buttonPlace(words);
    // The button is the lowest element, so the height ends one margin beneath it. What follows is
    // painted in order, each over the last.
    Image canvas = panelOf(button.top + button.height + kMargin);
    title.draw(canvas, kMargin, kMargin, kGold);
    text.draw(canvas, kMargin, kMargin + title.height() + kGap, kWhite);

    paste(canvas, pictureOf(pressed ? kButtonPressed : kButton), button.left, button.top);
    const Lettering label(words.button, kButtonTextSize, button.width - 2 * kButtonPadding, words);
    label.draw(canvas, button.left + kButtonPadding, button.top + (button.height - label.height()) / 2, kWhite);
    return canvas;
}

bool showPanelBox(const BoxWords& words) {
    const FileUtils& files = FileUtils::getInstance();
    if (!files.exists(kPictures + std::string(kPanel)) || !files.exists(kFontTable)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Both states are rendered before the window exists, so the loop has nothing to do but copy.
    const Image normal = drawPanelBox(words), pressedImage = drawPanelBox(words, true);
    SDL_Window* window = SDL_CreateWindow(words.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          normal.width, normal.height, SDL_WINDOW_SHOWN);
    if (window == nullptr) return false;
    bool pressed = false;
    // Drawn again now and then as well as at each event: what is drawn before the window is mapped, or while a busy
    // window manager moves it, may be lost without a word.
    for (SDL_Event event;;) {
        present(window, pressed ? pressedImage : normal);
        // The event is filled in only when the wait reports one, so `closes` has to come second.
        // On a timeout the loop just draws again.
        if (SDL_WaitEventTimeout(&event, kRedrawMs) && closes(event, words, pressed)) break;
    }
    SDL_DestroyWindow(window);
    return true;
}

}  // namespace quorvane::desktop
