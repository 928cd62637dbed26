#pragma once

#include <functional>

#include "engine/Fwd.h"

namespace quorvane {

/// The shard in the courtyard. It sparkles while the player has crystals to spare.
class CrystalButton {
public:
    void build(engine::Node& parent, int z, std::function<void()> onTap);
    void update(int crystals);

private:
    engine::Handle<engine::Sprite> picture_;
};

}  // namespace quorvane
