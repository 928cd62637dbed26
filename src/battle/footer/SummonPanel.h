#pragma once

#include <functional>
#include <string_view>

#include "engine/Fwd.h"
#include "floors/PowerReadout.h"

namespace quorvane {

/// What the summon panel shows: the present summon beside the next, and below them the defense knights.
class SummonPanel {
public:
    using Callback = std::function<void()>;

    /// `frame` is where the panel's picture lies in `parent`.
    void build(engine::Node& parent, engine::Rect frame, Callback onUpgrade, Callback onAddKnight);

    void showCannon(int type, std::string_view damage);
    /// Costs next to nothing when the number is the same.
    void showKnights(int count);

private:
    void addSummons(engine::Node& parent, engine::Rect frame);
    void addKnights(engine::Node& parent, const engine::Node& addButton);

    engine::Handle<engine::Sprite> typePicture_, nextPicture_, arrow_, title_;
    PowerReadout damage_;
    engine::Handle<engine::MenuItemImage> upgradeButton_;
    engine::Handle<engine::Label> knights_;
    /// Where the two pictures stand while there is an upgrade between them.
    float typeX_ = 0, nextX_ = 0;
    int shownKnights_ = -1;
};

}  // namespace quorvane
