#pragma once

#include "engine/scene/Node.h"

namespace quorvane::desktop {

/// A quiet plate where a phone would show a banner. It takes no touches, and it fades away for as long as one of the
/// game's controls is under it, which happens as the field scrolls.
class StandInBanner final : public engine::Node {
public:
    /// Hidden.
    explicit StandInBanner(const engine::Rect& area);

    void show();
    void hide() { setVisible(false); }

private:
    void addFace();
    bool isInTheWay() const;
    void giveWay();

    bool givingWay_ = true;
};

}  // namespace quorvane::desktop
