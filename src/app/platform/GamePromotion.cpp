#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/StoreKeys.h"
#include "app/platform/PromotionRules.h"
#include "bridge/CallbackNames.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Clock.h"

namespace quorvane {
namespace {

void savePlain(std::string_view key, auto value) {
    DataManager::getInstance().saveData(key, value, /*encrypt=*/false);
}

/// A counter that cannot be read starts again from 0. The typed integers of older saves need no moving over, since
/// the preference store keeps them as the same text.
template <class Counter>
Counter loadPlain(std::string_view key) {
    const Counter value = DataManager::getInstance().loadData(key, Counter{0}, /*encrypt=*/false);
    if (value != -1) return value;
    savePlain(key, 0);
    return 0;
}

}  // namespace

void Game::showSocialMediaPromotion() {
    const int count = loadPlain<int>(keys::kPromotionCount);
    if (count >= promotion::kMaxCount) return;

    const std::int64_t now = engine::wallclock::now();
    const auto last = loadPlain<std::int64_t>(keys::kPromotionTime);
    // A time after now would put the invitation off for longer than its wait: the wait starts again instead.
    if (last == 0 || last > now) return savePlain(keys::kPromotionTime, now);
    if (!promotion::isDue(count, last, now)) return;

    savePlain(keys::kPromotionCount, count + 1);
    savePlain(keys::kPromotionTime, now);
    CommonFunction::getInstance().showAlert(callbacks::kSocialMedia, LocalizedString("TEXT_APP_NAME"),
                                            LocalizedString("TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE"),
                                            LocalizedString("TEXT_CANCEL"), LocalizedString("TEXT_OK"),
                                            LocalizedString("URL_SOCIAL_MEDIA_PROMOTION_PAGE"));
}

}  // namespace quorvane
