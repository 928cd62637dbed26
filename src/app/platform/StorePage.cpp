/*
 * Builds the store address for a package name and opens it.
 */
#include "app/platform/StorePage.h"

#include "bridge/CommonFunction.h"
#include "engine/data/Settings.h"
#include "engine/net/Url.h"

namespace quorvane {

using namespace engine;

void openStorePage() {
    openStorePage(CommonFunction::getInstance().getPackageName());
}

void openStorePage(std::string_view package) {
    // Encoding keeps characters such as & inside the id value.
    const std::string page =
        Settings::getInstance().getAddress("storeServer", "/store/apps/details?id=" + url::percentEncode(package));
    if (!page.empty()) openUrl(page);
}

}  // namespace quorvane
