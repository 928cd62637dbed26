#pragma once

#include <functional>

#include "engine/Fwd.h"

namespace quorvane {

/// Covers the main scene's first seconds, while the soldiers take their places. It leaves the scene when destroyed.
class LoadingScreen {
public:
    LoadingScreen(engine::Node& scene, std::function<void()> onFinished);
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    void animateDots(float dt);

private:
    engine::Handle<engine::Node> root_;
    engine::Handle<engine::Label> loadingLabel;
    float loadingDotTimer = 0;
    int loadingDots = 1;
};

}  // namespace quorvane
