#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/render/DrawList.h"
#include "support/TempDirectory.h"

namespace engine {
class Renderer;
}

namespace test {

/// The engine without a display: the built assets, a writable folder of its own, a virtual clock, a software
/// renderer, and an empty scene that is already running.
class Stage {
public:
    /// The frame is in pixels; the design size is 640 by 1136, fitted as the game fits it.
    explicit Stage(engine::Size frame = {640, 1136});
    ~Stage();

    engine::Scene& scene() const { return *scene_; }
    const std::filesystem::path& directory() const { return directory_.path(); }

    void frames(int count);
    void wait(float seconds);
    /// Down, one frame, up, one frame.
    void tap(engine::Vec2 point);
    /// One touch along a line, a step a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds);

    /// The pictures and texts on the screen, back to front.
    std::vector<engine::Sighting> look();
    /// The frame, one pixel a point. Its rows run downwards.
    engine::Image render();
    /// The colour on the screen at a design point.
    engine::Color colorAt(engine::Vec2 point);
    void savePng(const std::string& file);

private:
    TempDirectory directory_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Handle<engine::Scene> scene_;
};

}  // namespace test
