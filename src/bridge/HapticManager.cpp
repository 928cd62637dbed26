/*
 * Passes haptic requests on to CommonFunction, asking the saved switch first when something is to
 * be created or generated. Turning the switch off releases nothing by itself; the destroy calls
 * have to be made separately.
 */
#include "bridge/HapticManager.h"

#include "bridge/CommonFunction.h"

namespace quorvane {

HapticManager& HapticManager::getInstance() {
    static HapticManager instance;
    return instance;
}

// Runs on the first getInstance() call, so the platform is set up before any other request, even
// when the switch is off.
HapticManager::HapticManager() {
    CommonFunction::getInstance().initHapticFeedback();
}

// The style crosses as its position in the enum: light is 0, medium 1, heavy 2. Reordering the
// enum would change what Java receives.
void HapticManager::createFeedbackImpact(FeedbackImpactStyle style) {
    if (getHaptic()) CommonFunction::getInstance().createHapticFeedbackImpact(static_cast<int>(style));
}

void HapticManager::generateFeedbackImpact() {
    if (getHaptic()) CommonFunction::getInstance().generateHapticFeedbackImpact();
}

void HapticManager::destroyFeedbackImpact() {
    CommonFunction::getInstance().destroyHapticFeedbackImpact();
}

void HapticManager::createFeedbackNotification() {
    if (getHaptic()) CommonFunction::getInstance().createHapticFeedbackNotification();
}

// Sent as a number in the same way: success 0, warning 1, error 2.
void HapticManager::generateFeedbackNotification(FeedbackNotificationType kind) {
    if (getHaptic()) CommonFunction::getInstance().generateHapticFeedbackNotification(static_cast<int>(kind));
}

void HapticManager::destroyFeedbackNotification() {
    CommonFunction::getInstance().destroyHapticFeedbackNotification();
}

void HapticManager::createFeedbackSelection() {
    if (getHaptic()) CommonFunction::getInstance().createHapticFeedbackSelection();
}

void HapticManager::generateFeedbackSelection() {
    if (getHaptic()) CommonFunction::getInstance().generateHapticFeedbackSelection();
}

void HapticManager::destroyFeedbackSelection() {
    CommonFunction::getInstance().destroyHapticFeedbackSelection();
}

void HapticManager::destroyAllFeedback() {
    destroyFeedbackImpact();
    destroyFeedbackNotification();
    destroyFeedbackSelection();
}

}  // namespace quorvane
