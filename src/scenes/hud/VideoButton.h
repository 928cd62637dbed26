#pragma once

#include <cstdint>

#include "engine/Fwd.h"
#include "engine/action/Action.h"

namespace quorvane {

class TitleScene;

/// Flies in at the screen's left edge while a coin video is on offer.
class VideoButton {
public:
    /// Hidden.
    explicit VideoButton(TitleScene& scene);

    /// Makes its entrance, unless it is there already.
    void show();
    void hide();
    /// A disabled button lets taps through, as the field's controls under it do while the input is held.
    void setEnabled(bool enabled);
    /// Out of sight for a picture of the screen that is being taken, and back as it was.
    void holdOutOfPicture(bool out);
    /// What it covers of the screen, caption included.
    engine::Rect box() const;
    void setSecondsLeft(std::int64_t seconds);

private:
    engine::Handle<engine::Button> button_;
    engine::Handle<engine::Sprite> icon_;
    engine::Handle<engine::Label> countdown_;
    engine::Action entrance_;
    std::int64_t secondsLeft_ = 0;
    bool shownBeforePicture_ = false;
};

}  // namespace quorvane
