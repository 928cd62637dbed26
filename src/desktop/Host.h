#pragma once

#include "desktop/Options.h"
#include "engine/data/Outcome.h"
#include "engine/store/Preferences.h"

namespace engine {
class Application;
class Renderer;
}  // namespace engine

namespace quorvane::desktop {

/// The game's life on this machine, with or without a window: what a phone does for it.
class Host {
public:
    static constexpr engine::Size kDefaultFrame{640, 1136};

    /// Finds the assets, reads the settings, opens the saved game and makes the application.
    [[nodiscard]] engine::Outcome open(const Options& options);
    engine::Application& application() const;

    /// The renderer must outlive `quit`.
    bool launch(engine::Renderer& renderer);
    bool isLaunched() const { return launched_; }
    bool isInBackground() const { return inBackground_; }

    /// Returns once the game is on the disk.
    void enterBackground();
    void enterForeground();
    /// Treats the time that has just gone by without a frame as time spent in the background.
    void countAsAway(double seconds);
    /// Saves and lets go of everything. Answers what kept the last changes off the disk, or none when they are on it.
    engine::SaveFailure quit();

private:
    engine::Size frame_;
    bool launched_ = false;
    bool inBackground_ = false;
};

}  // namespace quorvane::desktop
