#pragma once

#include "engine/base/Geometry.h"

namespace quorvane {

inline constexpr engine::Size kDesignSize{640, 1136};

struct ScreenMetrics {
    engine::Size size;
    engine::Vec2 center;
    engine::Size baseSize;
    bool landscape = false;
    /// Less elongated than the design size.
    bool isShort = false;
    /// The band that the screens lay out in: the safe area, shortened along the long side if need be.
    engine::Rect safeBand;
};

/// Whether a frame of this many pixels shows the design's whole height and more width, or the other way round.
bool keepsDesignHeight(engine::Size frame);
/// `visible` and `safeArea` are in design points.
ScreenMetrics measureScreen(engine::Size frame, const engine::Rect& visible, const engine::Rect& safeArea);

}  // namespace quorvane
