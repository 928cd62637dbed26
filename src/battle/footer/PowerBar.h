#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The summon's charge, and the bar that shows it. Taps fill it; left alone, it drains and disappears.
class PowerBar {
public:
    void build(engine::Node& parent, int z);

    /// One tap's worth. True when that fills the bar.
    bool charge();
    /// The charge has gone into a summon. A full bar stays lit until `hide`.
    void spend();
    void hide();
    /// Drops the charge and hides the bar.
    void clear();

    bool isCharged() const { return power >= 1; }

private:
    void drainAfter(float seconds);
    void setLoopCannonCourtCallback();
    void setPower(int percent);

    int power = 0;
    engine::Handle<engine::Node> node_;
    engine::Handle<engine::Sprite> fullBar_;
    engine::Handle<engine::ProgressBar> bar_;
};

}  // namespace quorvane
