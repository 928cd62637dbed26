#pragma once

#include <string>

#include "bridge/DeviceSwitch.h"

namespace quorvane {

/// Local notifications, and the player's switch for them. Main thread.
class NotificationManager {
public:
    static NotificationManager& getInstance();

    void grantPermission();
    /// Answers the switch after the change: the platform may refuse to turn it on.
    bool setNotification(bool on);
    /// Whether the switch is on. It goes off for good when the permission turns out to have been withdrawn.
    bool getNotification();

    /// Does nothing while the switch is off.
    void scheduleNotification(const std::string& id, const std::string& message, int delaySeconds, int badge,
                              bool repeats, int intervalSeconds);
    void cancelNotification(const std::string& id);
    void cancelAllNotifications();
    bool isNotificationScheduled(const std::string& id);
    /// A list for a developer to read.
    std::string getScheduledNotifications();

private:
    NotificationManager() = default;

    DeviceSwitch enabled_{"KEY_NOTIF"};
};

}  // namespace quorvane
