#pragma once

#include "engine/Fwd.h"

namespace quorvane::desktop {

/// A quiet plate where a phone would show a banner. It takes no touches.
engine::Handle<engine::Node> createStandInBanner(const engine::Rect& area);

}  // namespace quorvane::desktop
