/*
 * Builds the table of named methods through which the game reaches the platform, lets each group
 * add its handlers, and installs it along with the local game services, review prompt and
 * attribution. The app session is a single flag in memory: the game sets and reads it by method
 * name, and going to the background clears it.
 */
#include "desktop/platform/DesktopPlatform.h"

#include "desktop/platform/LocalGameServices.h"
#include "desktop/platform/LocalReviewPrompt.h"
#include "desktop/platform/LoggedAttribution.h"
#include "desktop/platform/Methods.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

bool appSessionRunning = false;

void addAppSessionMethods(MethodTable& table) {
    table.on("setAppSession", [](bool running) { appSessionRunning = running; });
    table.on("getAppSession", [] { return appSessionRunning; });
}

void addAnalyticsMethods(MethodTable& table) {
    // The prefix is captured by value because the handlers outlive this function. Attribution is
    // looked up at each call, so it can be installed after the table.
    const auto logging = [](std::string prefix) {
        return [prefix](const std::string& text) { Attribution::getInstance().logEvent(prefix + text); };
    };
    table.on("logEvent", logging(""));
    table.on("logAchieveLevelEvent", logging("level achieved: "));
    table.on("setDeepLinkSource", logging("deep link from: "));
    table.on("setDeepLinkCampaign", logging("deep link of campaign: "));
}

}  // namespace

void installPlatform(const PlatformOptions& options) {
    auto table = std::make_shared<MethodTable>();
    addAppSessionMethods(*table);
    addAnalyticsMethods(*table);
    addAdMethods(*table);
    addDeviceMethods(*table, options.country);
    addNotificationMethods(*table);
    addShareMethods(*table);
    addQuestionMethods(*table);
    installMethodTable(std::move(table));

    GameServices::install(std::make_unique<LocalGameServices>());
    ReviewPrompt::install(std::make_unique<LocalReviewPrompt>());
    Attribution::install(std::make_unique<LoggedAttribution>());
}

void platformEnteredBackground() {
    appSessionRunning = false;
}

}  // namespace quorvane::desktop
