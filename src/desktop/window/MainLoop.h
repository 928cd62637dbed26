#pragma once

#include <optional>

#include "desktop/Host.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/Window.h"

namespace quorvane::desktop {

/// Runs a launched game in its window: the mouse is the finger, its wheel scrolls, and minimising is going to the
/// background.
class MainLoop {
public:
    MainLoop(Host& host, Window& window) : host_(host), window_(window) {}

    /// Makes SIGINT, SIGTERM and SIGHUP end `run`, which saves what it can.
    static void catchSignals();
    /// Lets them end the game at once again: past the loop, nothing more can be saved.
    static void releaseSignals();
    void run();

private:
    void handle(const SDL_Event& event);
    void handleMouseButton(const SDL_MouseButtonEvent& button);
    /// Scrolls what lies under the pointer.
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void handleWindow(const SDL_WindowEvent& change);
    void deliverMotion();
    void runFrames();
    /// While the game says that the progress is lost, or a box holds it: it stands still, and only the box is tapped.
    void standStill();

    Host& host_;
    Window& window_;
    FramePacer pacer_;
    /// A mouse reports far more often than a finger; only its last place in a frame counts.
    std::optional<engine::Vec2> motion_;
    double lastPass_ = 0;
    bool closed_ = false;
};

}  // namespace quorvane::desktop
