/*
 * Works out from a frame and its safe area how the screens are laid out. `measureScreen` sorts the
 * frame by orientation and elongation, takes a cap from `longSideCap` and lets `shorten` trim the
 * safe area to it along the long side.
 */
#include "app/ScreenRules.h"

#include <cmath>

namespace quorvane {

using namespace engine;

namespace {

// 1136 / 640 = 1.775, height over width.
constexpr float kDesignRatio = kDesignSize.height / kDesignSize.width;

/// The most of the long side that the screens spread over.
float longSideCap(bool landscape, bool isShort) {
    if (landscape) return isShort ? 852 : 1246;
    return isShort ? kDesignSize.height : 1266;
}

float wholePoints(float value) {
    // A small negative such as -0.4 rounds to -0, which `abs` makes a plain 0.
    return std::abs(std::round(value));
}

/// Shortens a span to `cap`, keeping the end with the larger inset, which is where a notch or a bar is.
void shorten(float& start, float& extent, float screenExtent, float cap) {
    if (extent <= cap) return;
    const float end = start + extent;
    const float endInset = screenExtent - end;
    // With a screen of 1500, a start of 100, an extent of 1366 and a cap of 1266, the end inset is
    // 34, so the start stays and the far end gives up 100.
    if (endInset > start) {
        start = end - cap;
    } else if (endInset == start) {
        // Equal insets of 50 on 1500 with a cap of 1266 give a start of 117, which centers the
        // span.
        start = (screenExtent - cap) * 0.5f;
    }
    extent = cap;
}

}  // namespace

bool keepsDesignHeight(Size frame) {
    // A 1536 x 2048 frame has a ratio of 1.33 and keeps the height; 1080 x 1920 has 1.778 and does
    // not.
    return frame.width > frame.height || frame.height / frame.width < kDesignRatio;
}

ScreenMetrics measureScreen(Size frame, const Rect& visible, const Rect& safeArea) {
    ScreenMetrics screen;
    // The far corner, not the extent, so that insets are counted from 0 as in `shorten`.
    screen.size = {visible.right(), visible.top()};
    screen.center = visible.center();
    screen.landscape = frame.width > frame.height;
    screen.baseSize = screen.landscape ? Size(kDesignSize.height, kDesignSize.width) : kDesignSize;
    screen.isShort = std::max(frame.width, frame.height) / std::min(frame.width, frame.height) < kDesignRatio;

    Rect& band = screen.safeBand;
    band = {wholePoints(safeArea.origin.x), wholePoints(safeArea.origin.y), wholePoints(safeArea.size.width),
            wholePoints(safeArea.size.height)};
    const float cap = longSideCap(screen.landscape, screen.isShort);
    if (screen.landscape) {
        shorten(band.origin.x, band.size.width, screen.size.width, cap);
    } else {
        shorten(band.origin.y, band.size.height, screen.size.height, cap);
    }
    return screen;
}

}  // namespace quorvane
