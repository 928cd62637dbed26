/*
 * Keeps a flag in memory and in Preferences, where a missing key reads as true.
 */
#include "bridge/DeviceSwitch.h"

#include "engine/store/Preferences.h"

namespace quorvane {

using engine::Preferences;

// Only the pointer is stored, so the key must outlive the switch, as a string literal does.
DeviceSwitch::DeviceSwitch(const char* key) : key_(key), on_(Preferences::getInstance().getBool(key, true)) {}

void DeviceSwitch::set(bool on) {
    on_ = on;
    Preferences::getInstance().setBool(key_, on);
    Preferences::getInstance().commitAtOnce(key_);
}

}  // namespace quorvane
