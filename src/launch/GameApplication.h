#pragma once

#include "engine/scene/Application.h"

namespace quorvane {

/// The game's life cycle: the launch, going to the background and coming back.
class GameApplication final : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    void countReturn();

    /// The returns from the background since the last ad break fell due.
    int resumeCount = 0;
};

}  // namespace quorvane
