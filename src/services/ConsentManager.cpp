/*
 * Keeps the consent as one number, -1 before the question, 0 for a refusal and 1 for consent,
 * loaded from the preferences on first use. `requestUserConsent()` either settles the matter
 * itself or tells its caller to ask. An answer then comes back through `setUserConsent()` and
 * `updateUserConsent()`, in that order, because the second passes on what the first has stored.
 */
#include "services/ConsentManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/LocaleManager.h"
#include "app/StoreKeys.h"
#include "bridge/CommonFunction.h"
#include "engine/store/Preferences.h"

namespace quorvane {

using engine::Preferences;

namespace {

/// The European Union, then the United Kingdom, Iceland, Liechtenstein, Norway and the United States.
constexpr auto kPrivacyRegions = std::to_array<std::string_view>(
    {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
     "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO", "US"});

}  // namespace

ConsentManager& ConsentManager::getInstance() {
    static ConsentManager instance;
    return instance;
}

ConsentManager::ConsentManager() : consent(Preferences::getInstance().getInt(keys::kUserConsent, kNotAsked)) {
    CommonFunction::getInstance().initUserConsent();
}

// The codes are compared exactly, so the bridge must answer in capitals: "DE" matches and "de"
// does not. The China release is outside whatever the country.
bool ConsentManager::isPrivacyRegion() const {
    CommonFunction& bridge = CommonFunction::getInstance();
    return !bridge.isChinaRelease() && std::ranges::count(kPrivacyRegions, bridge.getCountryCode()) > 0;
}

// With nothing stored, "DE" returns true and stores nothing, so a question left unanswered comes
// up again. "JP" stores 1, tells the platform and returns false. A stored answer goes straight to
// the platform.
bool ConsentManager::requestUserConsent() {
    if (consent == kNotAsked) {
        if (isPrivacyRegion()) return true;
        setUserConsent(true);
    }
    updateUserConsent();
    return false;
}

// The answer does not come back here but to the listener set on `Game`, which must be in place
// before this call.
void ConsentManager::showUserConsentDialog() {
    const std::string message = LocalizedString("TEXT_CONSENT_WHY") + "\n" + LocalizedString("TEXT_CONSENT_ASK") +
                                "\n" + LocalizedString("TEXT_CONSENT_DESC");
    CommonFunction::getInstance().showUserConsentDialog(LocalizedString("TEXT_NOTICE"), message,
                                                        LocalizedString("TEXT_CONSENT_YES"),
                                                        LocalizedString("TEXT_CONSENT_NO"));
}

void ConsentManager::setUserConsent(bool given) {
    consent = given ? kGiven : kRefused;
    Preferences::getInstance().setInt(keys::kUserConsent, consent);
    // A crash straight after the answer must not bring the question back.
    Preferences::getInstance().commitAtOnce(keys::kUserConsent);
}

// An unasked consent also counts as given, so call this only once an answer is stored.
void ConsentManager::updateUserConsent() {
    CommonFunction::getInstance().setUserConsent(getUserConsent());
}

void ConsentManager::grantAppTrackingPermission(const std::function<void(bool)>& done) {
    CommonFunction::getInstance().grantAppTrackingPermission(done);
}

bool ConsentManager::getAppTracking() const {
    return CommonFunction::getInstance().checkAppTrackingPermission();
}

}  // namespace quorvane
