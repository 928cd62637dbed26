/*
 * Reaches the device's own services through the Java object: permissions, facts about the app and
 * the device, the loading indicator, notifications, sharing, consent and alerts. Each method is
 * one forward call named by __func__, so its name here must equal the Java one. No answer is
 * cached, so a query asks the platform again each time. A bool query that brings back no value
 * reads as false, except for two notification calls that read as true.
 */
#include "bridge/CommonFunction.h"
#include "bridge/Forward.h"

namespace quorvane {

// The value is handed to Java and not kept in C++; getAppSession asks for it there.
void CommonFunction::setAppSession(bool running) {
    forward(__func__, running);
}

bool CommonFunction::getAppSession() {
    return forward<bool>(__func__).value_or(false);
}

bool CommonFunction::checkPermissionReadExternal() {
    return forward<bool>(__func__).value_or(false);
}

// Returns nothing, so the caller has to ask checkPermissionReadExternal for the outcome.
void CommonFunction::grantPermissionReadExternal() {
    forward(__func__);
}

bool CommonFunction::checkExpansionFiles() {
    return forward<bool>(__func__).value_or(false);
}

void CommonFunction::downloadExpansionFiles() {
    forward(__func__);
}

std::string CommonFunction::getPackageName() {
    return forward<std::string>(__func__).value_or("");
}

std::string CommonFunction::getPackageVersion() {
    return forward<std::string>(__func__).value_or("");
}

std::string CommonFunction::getOSVersion() {
    return forward<std::string>(__func__).value_or("");
}

std::string CommonFunction::getModelName() {
    return forward<std::string>(__func__).value_or("");
}

// A result of 0 also stands for a call that gave no answer.
int CommonFunction::getMemorySize() {
    return forward<int>(__func__).value_or(0);
}

std::string CommonFunction::getADID() {
    return forward<std::string>(__func__).value_or("");
}

std::string CommonFunction::getCountryCode() {
    return forward<std::string>(__func__).value_or("");
}

std::int64_t CommonFunction::getCurrentTime() {
    return forward<std::int64_t>(__func__).value_or(0);
}

bool CommonFunction::isAppInstalled(const std::string& packageName) {
    return forward<bool>(__func__, packageName).value_or(false);
}

bool CommonFunction::isTablet() {
    return forward<bool>(__func__).value_or(false);
}

bool CommonFunction::isGoogleApiAvailable() {
    return forward<bool>(__func__).value_or(false);
}

bool CommonFunction::isChinaRelease() {
    return forward<bool>(__func__).value_or(false);
}

std::string CommonFunction::getSavedDataJsonString() {
    return forward<std::string>(__func__).value_or("");
}

void CommonFunction::initLoadingIndicator() {
    forward(__func__);
}

void CommonFunction::showLoadingIndicator(const std::string& message) {
    forward(__func__, message);
}

void CommonFunction::hideLoadingIndicator() {
    forward(__func__);
}

void CommonFunction::initNetworkTools() {
    forward(__func__);
}

// NetworkManager::checkConnection does not pass through here; it sends its own request with
// HttpClient.
void CommonFunction::checkNetworkConnection(const std::string& url) {
    forward(__func__, url);
}

// Falls back to true because NotificationManager::getNotification saves the switch as off when
// this is false. With false as the fallback, one unanswered call would turn the player's
// notifications off for good.
bool CommonFunction::checkNotificationPermission() {
    return forward<bool>(__func__).value_or(true);
}

// True when the call gives no answer, so NotificationManager::setNotification(true) then still
// saves the switch as on.
bool CommonFunction::registerNotification() {
    return forward<bool>(__func__).value_or(true);
}

void CommonFunction::unregisterNotification() {
    forward(__func__);
}

// Does not look at the notification switch; NotificationManager::scheduleNotification does that
// before calling. The three int parameters convert silently into one another, so a swapped
// delaySeconds and badge would still compile.
void CommonFunction::scheduleNotification(const std::string& id, const std::string& message, int delaySeconds,
                                          int badge, bool repeats, int intervalSeconds) {
    forward(__func__, id, message, delaySeconds, badge, repeats, intervalSeconds);
}

bool CommonFunction::isNotificationScheduled(const std::string& id) {
    return forward<bool>(__func__, id).value_or(false);
}

// NotificationManager returns a fixed sentence in place of this result while its switch is off.
std::string CommonFunction::getScheduledNotifications() {
    return forward<std::string>(__func__).value_or("");
}

void CommonFunction::cancelNotification(const std::string& id) {
    forward(__func__, id);
}

void CommonFunction::cancelAllNotifications() {
    forward(__func__);
}

void CommonFunction::setDeepLinkSource(const std::string& mediaSource) {
    forward(__func__, mediaSource);
}

void CommonFunction::setDeepLinkCampaign(const std::string& campaign) {
    forward(__func__, campaign);
}

void CommonFunction::logEvent(const std::string& name) {
    forward(__func__, name);
}

void CommonFunction::logAchieveLevelEvent(const std::string& level) {
    forward(__func__, level);
}

void CommonFunction::initGameShare() {
    forward(__func__);
}

void CommonFunction::setGameShareInfo(const std::string& title, const std::string& message, const std::string& url,
                                      const std::string& image) {
    forward(__func__, title, message, url, image);
}

void CommonFunction::showGameShare() {
    forward(__func__);
}

void CommonFunction::showGameShareMail(const std::string& address, const std::string& subject,
                                       const std::string& body) {
    forward(__func__, address, subject, body);
}

void CommonFunction::initUserConsent() {
    forward(__func__);
}

void CommonFunction::setUserConsent(bool given) {
    forward(__func__, given);
}

// The yes label goes before the no label, the reverse of showAlert, where cancel precedes ok. All
// are strings, so the compiler will not catch a mix-up.
void CommonFunction::showUserConsentDialog(const std::string& title, const std::string& message, const std::string& yes,
                                           const std::string& no) {
    forward(__func__, title, message, yes, no);
}

void CommonFunction::showAlert(const std::string& tag, const std::string& title, const std::string& message,
                               const std::string& cancel, const std::string& ok, const std::string& url) {
    forward(__func__, tag, title, message, cancel, ok, url);
}

}  // namespace quorvane
