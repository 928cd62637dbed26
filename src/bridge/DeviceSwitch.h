#pragma once

namespace quorvane {

/// A switch that is on until it is turned off, and is kept in the clear in the preference store. A new setting is
/// committed as it is made, so that the player never finds it undone.
class DeviceSwitch {
public:
    explicit DeviceSwitch(const char* key);

    bool isOn() const { return on_; }
    void set(bool on);

private:
    const char* key_;
    bool on_;
};

}  // namespace quorvane
