/*
 * Registers methods that schedule, look up, cancel and list notifications, all working on one map.
 * Each handler holds a share of that map, which keeps it alive after this function returns. An
 * entry stays past its due time until it is cancelled or its id is scheduled again, which replaces
 * it.
 */
#include "desktop/platform/Methods.h"
#include "engine/base/Clock.h"
#include "engine/data/JsonWriter.h"

namespace quorvane::desktop {

using namespace engine;

/// The notifications are kept in a list, by id, and never shown: nothing of ours runs once the window is closed.
void addNotificationMethods(MethodTable& table) {
    const auto scheduled = std::make_shared<std::map<std::string, JsonWriter>>();

    // The due time is absolute and the interval a length: scheduled at 1000 with a delay of 60, it
    // is due at 1060.
    table.on("scheduleNotification", [scheduled](const std::string& id, const std::string& message, int delaySeconds,
                                                 int /*badge*/, bool repeats, int intervalSeconds) {
        (*scheduled)[id] = JsonWriter()
                               .add("message", message)
                               .add("due", wallclock::now() + delaySeconds)
                               .add("interval", repeats ? intervalSeconds : 0);
    });
    table.on("isNotificationScheduled", [scheduled](const std::string& id) { return scheduled->contains(id); });
    table.on("cancelNotification", [scheduled](const std::string& id) { scheduled->erase(id); });
    table.on("cancelAllNotifications", [scheduled] { scheduled->clear(); });
    table.on("getScheduledNotifications", [scheduled] {
        JsonWriter list;
        for (const auto& [id, notification] : *scheduled) list.add(id, notification);
        return list.text();
    });
}

}  // namespace quorvane::desktop
