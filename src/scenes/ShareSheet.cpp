/*
 * Captures the screen to a picture, reports a failed write, and hands text, link and picture to
 * the platform's share sheet.
 */
#include "scenes/ShareSheet.h"

#include "app/LocaleManager.h"
#include "app/widgets/PlatformDialog.h"
#include "bridge/CommonFunction.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace quorvane::shareSheet {

void captureScreen(engine::Node& owner, CaptureDone done) {
    engine::Director::getInstance().captureScreen(
        "screenshot.png", [weak = owner.weak_from_this(), done = std::move(done)](bool ok, const std::string& path) {
            // The lock keeps the owner alive while `done` runs. A failed capture calls it too,
            // with `ok` false, so the caller must check.
            if (const auto alive = weak.lock()) done(ok, path);
        });
}

void sayNotSaved() {
    PlatformDialog::show(
        {.title = LocalizedString("TEXT_SCREENSHOT_TITLE"), .message = LocalizedString("TEXT_DESKTOP_SHARE_FAILED")});
}

void show(const std::string& message, const std::string& picturePath, const std::string& linkScheme) {
    auto& bridge = CommonFunction::getInstance();
    // The call that opens the sheet takes no arguments, so the bridge must be given the details
    // first.
    bridge.setGameShareInfo(LocalizedString("TEXT_APP_NAME"), message,
                            linkScheme + LocalizedString("URL_SHARE_ANDROID"), picturePath);
    bridge.showGameShare();
}

}  // namespace quorvane::shareSheet
