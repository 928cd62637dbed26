#include "desktop/Host.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "app/LocaleManager.h"
#include "app/widgets/PlatformDialog.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Clock.h"
#include "engine/data/Settings.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/store/Preferences.h"
#include "launch/Entry.h"
#include "scenes/hud/SaveNotice.h"

namespace quorvane::desktop {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Beside the program in a build directory, under share/ once installed.
fs::path findAssets() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const fs::path& place : {folder / "assets", folder / QUORVANE_INSTALLED_ASSETS})
        if (fs::exists(place / "config/settings.json", ignored)) return place.lexically_normal();
    return {};
}

fs::path defaultDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "quorvane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/quorvane";
    return {};
}

/// In the game's own letters, since the player's language may be one that no desktop box can draw.
void sayProgressLost(SaveFailure failure, std::function<void()> closed) {
    SaveNotice::stopPromising();
    PlatformDialog::show({.title = LocalizedString("TEXT_SAVE_FAILING"),
                          .message = LocalizedString("TEXT_SAVE_LOST"),
                          .note = LocalizedString(saveFailureReasonKey(failure)),
                          .choices = {{LocalizedString("TEXT_SAVE_LOST_QUIT"), std::move(closed)}},
                          .still = true});
}

}  // namespace

std::string dataDirectoryOf(const Options& options) {
    std::error_code ignored;
    return options.dataDirectory.empty() ? defaultDataDirectory() : fs::absolute(options.dataDirectory, ignored);
}

Outcome Host::open(const Options& options) {
    FileUtils& files = FileUtils::getInstance();
    const fs::path assets = findAssets();
    if (assets.empty()) return {"the game's assets are missing; build or install it again"};
    files.setAssetRoot(assets);

    if (!options.settingsFile.empty())
        if (Outcome loaded = Settings::getInstance().load(options.settingsFile); !loaded) return loaded;

    const std::string data = dataDirectoryOf(options);
    if (data.empty()) return {"there is no home directory to save in; name a place with --data-dir"};
    if (Outcome opened = Preferences::getInstance().open(data); !opened) return opened;
    files.setWritablePath(data);

    frame_ = options.size.value_or(kDefaultFrame);
    Application::setDeviceLocale({options.platform.language, options.platform.country});
    installPlatform(options.platform);
    quorvaneMain();
    return {};
}

Application& Host::application() const {
    return *Application::getInstance();
}

bool Host::launch(Renderer& renderer) {
    Director& director = Director::getInstance();
    director.setView({"Quorvane", frame_});
    director.setRenderer(&renderer);
    launched_ = application().applicationDidFinishLaunching();
    director.step(0);
    return launched_;
}

void Host::enterBackground() {
    if (!launched_ || std::exchange(inBackground_, true)) return;
    application().applicationDidEnterBackground();
    platformEnteredBackground();
    Preferences::getInstance().commitNow();
}

void Host::enterForeground() {
    // A game that says what it lost as it closes stays where it stopped.
    if (farewell_ != Farewell::none) return;
    if (std::exchange(inBackground_, false)) application().applicationWillEnterForeground();
}

void Host::countAsAway(double seconds) {
    // The game must note the time at which the gap began as its time of leaving.
    wallclock::advance(-seconds);
    enterBackground();
    wallclock::advance(seconds);
    enterForeground();
}

bool Host::standsStill() const {
    return isTellingOfLoss() || PlatformDialog::holdsTheGame();
}

bool Host::askToClose() {
    // Asked again while the message stands, the player has read enough of it.
    if (farewell_ != Farewell::none) farewell_ = Farewell::told;
    if (!launched_ || farewell_ == Farewell::told) return true;
    enterBackground();
    // Once more, for a game that was already in the background and has not tried since.
    if (Preferences::getInstance().commitNow()) return true;
    const SaveFailure failure = Preferences::getInstance().saveFailure();
    farewell_ = Farewell::telling;
    sayProgressLost(failure, [this] { farewell_ = Farewell::told; });
    return false;
}

SaveFailure Host::quit() {
    enterBackground();
    launched_ = false;
    Director::getInstance().end();
    Director::getInstance().setRenderer(nullptr);
    AudioPlayer::getInstance().shutdown();
    return Preferences::getInstance().close();
}

}  // namespace quorvane::desktop
