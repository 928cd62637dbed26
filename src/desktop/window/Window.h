#pragma once

#include <memory>
#include <optional>

#include "desktop/window/AtlasLoader.h"
#include "engine/data/Outcome.h"
#include "engine/render/sdl/SdlHandle.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Application.h"

namespace quorvane::desktop {

/// The resizable window that the game is shown in.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Without a size it takes the shape of `frame`, as large as fits the screen.
    [[nodiscard]] engine::Outcome open(engine::Size frame, std::optional<engine::Size> size,
                                       const engine::SurfaceFormat& format);
    /// Takes the icon from the game's pictures, so it comes after the launch.
    void loadIcon();
    /// Draws the game as it stands.
    void showFrame();

    engine::SdlRenderer& renderer() const { return *renderer_; }
    /// Null until it is open.
    SDL_Window* handle() const { return window_.get(); }
    /// The design point under a point of the window.
    engine::Vec2 toDesignPoint(int x, int y) const;

private:
    engine::WindowHandle window_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    AtlasLoader atlases_;
    engine::DrawList drawList_;
};

}  // namespace quorvane::desktop
