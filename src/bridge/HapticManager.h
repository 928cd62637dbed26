#pragma once

#include "bridge/DeviceSwitch.h"

namespace quorvane {

enum class FeedbackImpactStyle { light, medium, heavy };
enum class FeedbackNotificationType { success, warning, error };

/// Haptic feedback, and the player's switch for it. The switch holds back creating and generating, never destroying,
/// so that what was made while it was on can still be released. Main thread.
class HapticManager {
public:
    static HapticManager& getInstance();

    void setHaptic(bool on) { enabled_.set(on); }
    bool getHaptic() const { return enabled_.isOn(); }

    void createFeedbackImpact(FeedbackImpactStyle style);
    void generateFeedbackImpact();
    void destroyFeedbackImpact();

    void createFeedbackNotification();
    void generateFeedbackNotification(FeedbackNotificationType kind);
    void destroyFeedbackNotification();

    void createFeedbackSelection();
    void generateFeedbackSelection();
    void destroyFeedbackSelection();

    void destroyAllFeedback();

private:
    HapticManager();

    DeviceSwitch enabled_{"KEY_HAPTIC"};
};

}  // namespace quorvane
