#pragma once

#include <functional>

namespace quorvane {

/// Keeps the player's consent. It is asked for once in a privacy region, and taken as given elsewhere. Main thread.
class ConsentManager {
public:
    static ConsentManager& getInstance();

    bool isPrivacyRegion() const;
    /// True: the question must be asked now, by pushing a `ConsentScene`. False: the platform has been told the answer.
    bool requestUserConsent();
    void showUserConsentDialog();

    /// Stores the answer for good.
    void setUserConsent(bool given);
    /// Hands the stored answer to the platform.
    void updateUserConsent();
    /// False only after a refusal.
    bool getUserConsent() const { return consent != kRefused; }

    void grantAppTrackingPermission(const std::function<void(bool)>& done);
    bool getAppTracking() const;

private:
    static constexpr int kNotAsked = -1, kRefused = 0, kGiven = 1;

    ConsentManager();

    int consent;
};

}  // namespace quorvane
