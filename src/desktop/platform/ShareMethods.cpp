#include <fmt/chrono.h>

#include <filesystem>
#include <optional>

#include "app/LocaleManager.h"
#include "app/widgets/PlatformDialog.h"
#include "bridge/CallbackNames.h"
#include "desktop/platform/Methods.h"
#include "engine/base/Clock.h"
#include "engine/files/FileUtils.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

/// Named after the moment, and numbered when that moment already has a picture.
std::string unusedPicturePath() {
    const std::string stem = fmt::format("{}screenshots/quorvane-{:%Y%m%d-%H%M%S}",
                                         FileUtils::getInstance().getWritablePath(), wallclock::localNow());
    std::string path = stem + ".png";
    std::error_code ignored;
    for (int copy = 2; std::filesystem::exists(path, ignored); ++copy) path = fmt::format("{}-{}.png", stem, copy);
    return path;
}

/// The game writes every screenshot over the last one, so sharing means keeping a copy. Answers where it is.
std::optional<std::string> keepPicture(const std::string& image) {
    const std::string bytes = FileUtils::getInstance().readText(image);
    const std::string path = unusedPicturePath();
    if (bytes.empty() || !FileUtils::getInstance().writeFile(path, bytes)) return std::nullopt;
    return path;
}

/// A phone's share sheet covers the game, which waits behind it as it waits while minimised: an ending that the victory
/// screen leads on to must not run on under the notice.
void showOutcome(const std::optional<std::string>& path) {
    PlatformDialog::show({.title = LocalizedString("TEXT_DESKTOP_SHARE_TITLE"),
                          .message = LocalizedString(path ? "TEXT_DESKTOP_SHARE_SAVED" : "TEXT_DESKTOP_SHARE_FAILED"),
                          .note = path.value_or(""),
                          .still = true});
}

}  // namespace

void addShareMethods(MethodTable& table) {
    const auto picture = std::make_shared<std::string>();

    table.on("setGameShareInfo", [picture](const std::string& /*title*/, const std::string& /*message*/,
                                           const std::string& /*url*/, const std::string& image) { *picture = image; });
    table.on("showGameShare", [picture, &table] {
        const std::optional<std::string> path = keepPicture(*picture);
        showOutcome(path);
        table.answer(callbacks::kGameShare, path.has_value());
    });
}

}  // namespace quorvane::desktop
