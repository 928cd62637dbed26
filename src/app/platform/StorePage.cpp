#include "app/platform/StorePage.h"

#include "bridge/CommonFunction.h"
#include "engine/data/Settings.h"
#include "engine/net/Url.h"

namespace quorvane {

using namespace engine;

void openStorePage() {
    const std::string store = Settings::getInstance().getString("storeServer");
    if (store.empty()) return;
    openUrl(store + "/store/apps/details?id=" + url::percentEncode(CommonFunction::getInstance().getPackageName()));
}

}  // namespace quorvane
