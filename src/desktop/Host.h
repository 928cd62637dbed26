#pragma once

#include <cstdlib>
#include <string>

#include "desktop/Options.h"
#include "engine/data/Outcome.h"
#include "engine/store/Preferences.h"

namespace engine {
class Application;
class Renderer;
}  // namespace engine

namespace quorvane::desktop {

/// Where the game saves: the directory named, or else the user's own. Empty when there is neither.
std::string dataDirectoryOf(const Options& options);

/// The game's life on this machine, with or without a window: what a phone does for it.
class Host {
public:
    static constexpr engine::Size kDefaultFrame{640, 1136};
    /// What a game exits with when the progress since its last save could not be kept.
    static constexpr int kProgressLostStatus = 3;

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
    /// The player asks the game to go. It saves first, and answers whether it may go now. When that save fails, the
    /// game stands still and says in its own window what is lost, and may go once the player has closed that.
    bool askToClose();
    /// While the game says so, only what it says acts and takes taps, and frames pass the game by.
    bool isTellingOfLoss() const { return farewell_ == Farewell::telling; }
    /// Then, and while a still box of the platform's holds the game as a phone's share sheet does, frames pass it by.
    bool standsStill() const;
    bool mayClose() const { return farewell_ == Farewell::told; }
    /// Saves and lets go of everything. Answers what kept the last changes off the disk, or none when they are on it.
    engine::SaveFailure quit();

private:
    enum class Farewell { none, telling, told };

    engine::Size frame_;
    Farewell farewell_ = Farewell::none;
    bool launched_ = false;
    bool inBackground_ = false;
};

}  // namespace quorvane::desktop
