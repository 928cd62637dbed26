/*
 * Opens the SDL window with its renderer and links it to the game in both directions. Each frame
 * goes from the director into a draw list and on to the renderer, and mouse positions come back as
 * design points. `open` has to succeed before a frame is shown, since that uses the renderer
 * without checking it. Its failures are returned as text.
 */
#include "desktop/window/Window.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

constexpr int kSmallestSide = 160;

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL keeps only its latest error, so this is called straight after the call that failed.
Outcome failure(std::string_view what) {
    return {fmt::format("cannot {}: {}", what, SDL_GetError())};
}

Outcome startVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!isSet("SDL_VIDEODRIVER")) {
        const bool hasX11 = isSet("DISPLAY"), hasWayland = isSet("WAYLAND_DISPLAY");
        if (!hasX11 && !hasWayland) return {"there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
        // With both displays on offer, Wayland is tried first and X11 second.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "wayland,x11" : "wayland");
    }
    // Hints are read while video starts, so they come before it. This one stops SDL from
    // installing its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? Outcome{} : failure("open the display");
}

// SDL applies these attributes when a GL window or context is created, so they are set before the
// window is made.
void request(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

Size fittedToScreen(Size frame) {
    constexpr float share = 0.92f;  // the rest is for the title bar
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return frame;
    return SdlRenderer::letterbox(frame, {static_cast<float>(screen.w) * share, static_cast<float>(screen.h) * share})
        .size;
}

}  // namespace

// The renderer draws into the window and both rely on SDL, so they are released in the reverse of
// the order in which they were made.
Window::~Window() {
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

Outcome Window::open(Size frame, std::optional<Size> size, const SurfaceFormat& format) {
    if (Outcome started = startVideo(); !started) return started;
    request(format);
    const Size extent = size ? *size : fittedToScreen(frame);
    // The window stays hidden until its renderer and smallest size are in place, so a failure on
    // the way shows nothing.
    window_.reset(SDL_CreateWindow("Quorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(extent.width), static_cast<int>(extent.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) return failure("open a window");
    renderer_ = SdlRenderer::forWindow(*window_);
    if (!renderer_) return failure("draw in the window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_ShowWindow(window_.get());
    return {};
}

void Window::loadIcon() {
    auto icon = Image::decode(FileUtils::getInstance().readText("Icon@2x.png"));
    if (!icon) return;
    // The surface only borrows the icon's pixels. SDL makes its own copy for the window, so both
    // may go when this returns.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon->pixels.data(), icon->width, icon->height, 32, icon->width * int{sizeof(Color)}, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::showFrame() {
    Director::getInstance().draw(drawList_);
    renderer_->present(drawList_);
    atlases_.step(*renderer_);
}

// Takes window coordinates, as mouse events carry them, not the pixels of a high-density screen.
// With a design of 400 by 300 filling a window of 800 by 600, (200, 150) scales to (100, 75) and,
// as design y runs upwards, becomes (100, 225). A point on the bars around the picture lands
// outside the design area.
Vec2 Window::toDesignPoint(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size screen = Director::getInstance().getVisibleSize();
    const Rect shown = SdlRenderer::letterbox(screen, {width, height});
    const Vec2 point = (Vec2(x, y) - shown.origin) * (screen.height / shown.size.height);
    return {point.x, screen.height - point.y};
}

}  // namespace quorvane::desktop
