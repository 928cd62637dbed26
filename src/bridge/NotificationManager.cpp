/*
 * Puts a saved on/off switch in front of the notification calls of CommonFunction. Scheduling and
 * listing depend on the switch, while cancelling goes through regardless.
 */
#include "bridge/NotificationManager.h"

#include "bridge/CommonFunction.h"

namespace quorvane {

NotificationManager& NotificationManager::getInstance() {
    static NotificationManager instance;
    return instance;
}

void NotificationManager::grantPermission() {
    CommonFunction::getInstance().grantNotificationPermission();
}

bool NotificationManager::setNotification(bool on) {
    CommonFunction& bridge = CommonFunction::getInstance();
    // Registration is tried only when turning on. If it returns false, the switch is saved as off
    // and the caller gets false.
    enabled_.set(on && bridge.registerNotification());
    // Tests the request, not the saved result, so a failed attempt to turn on cancels nothing.
    if (!on) {
        bridge.unregisterNotification();
        bridge.cancelAllNotifications();
    }
    return enabled_.isOn();
}

bool NotificationManager::getNotification() {
    // Reading can also write: a missing permission saves the switch as off, and it stays off until
    // setNotification(true), even if the permission comes back.
    if (enabled_.isOn() && !CommonFunction::getInstance().checkNotificationPermission()) enabled_.set(false);
    return enabled_.isOn();
}

void NotificationManager::scheduleNotification(const std::string& id, const std::string& message, int delaySeconds,
                                               int badge, bool repeats, int intervalSeconds) {
    // Dropped without a word to the caller while the switch is off.
    if (!enabled_.isOn()) return;
    CommonFunction::getInstance().scheduleNotification(id, message, delaySeconds, badge, repeats, intervalSeconds);
}

void NotificationManager::cancelNotification(const std::string& id) {
    CommonFunction::getInstance().cancelNotification(id);
}

void NotificationManager::cancelAllNotifications() {
    CommonFunction::getInstance().cancelAllNotifications();
}

bool NotificationManager::isNotificationScheduled(const std::string& id) {
    return CommonFunction::getInstance().isNotificationScheduled(id);
}

std::string NotificationManager::getScheduledNotifications() {
    // This is a message, not a list, so a caller that parses the result must expect it.
    if (!enabled_.isOn()) return "NotificationManager: Notifications is OFF or no permission.";
    return CommonFunction::getInstance().getScheduledNotifications();
}

}  // namespace quorvane
