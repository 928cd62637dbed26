#pragma once

#include <array>

#include "app/Limits.h"
#include "scenes/dialogs/ModalDialog.h"

namespace quorvane {

class TitleScene;

/// The ten days of the login bonus in two rows. Its taps go to the main scene.
class LoginBonusDialog {
public:
    explicit LoginBonusDialog(TitleScene& scene);

    /// `day` counts from 0.
    void stamp(int day);
    bool isClosing() const { return closing_; }
    void close(std::function<void()> done);

private:
    void addDay(TitleScene& scene, int day, int slot);

    ModalDialog modal_;
    std::array<engine::Handle<engine::Sprite>, kDailyRewardDays> stamps_;
    bool closing_ = false;
};

}  // namespace quorvane
