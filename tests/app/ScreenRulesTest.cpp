/*
 * Feeds frame sizes, visible sizes and safe areas of several kinds of screen to the layout rules
 * and compares the safe band and flags that they work out.
 */
#include "app/ScreenRules.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace engine;

TEST(ScreenRules, FitsTheSafeBandToEveryShapeOfScreen) {
    // The band is at most 1266 high and is centred when the insets at both ends are equal: (1422 -
    // 1266) / 2 = 78. Otherwise it lies against the end with the larger inset. With the notch the
    // insets are 20 and 50, so it ends where the safe area does: 20 + 1352 - 1266 = 106. With the
    // bar they are 60 and 10, so it starts at 60. Wide screens are cut in width and centred: (2020
    // - 1246) / 2 = 387.
    const struct {
        const char* name;
        Size frame, visible;
        Rect safeArea;
        bool keepsHeight, isShort;
        Rect band;
    } cases[] = {
        {"the design", {640, 1136}, {640, 1136}, {0, 0, 640, 1136}, false, false, {0, 0, 640, 1136}},
        {"phone", {1080, 1920}, {640, 1138}, {-0.5, 0, 639.5, 1137.8}, false, false, {1, 0, 640, 1138}},
        {"tall phone", {1080, 2400}, {640, 1422}, {0, 0, 640, 1422}, false, false, {0, 78, 640, 1266}},
        {"with a notch", {1080, 2400}, {640, 1422}, {0, 20, 640, 1352}, false, false, {0, 106, 640, 1266}},
        {"with a bar", {1080, 2400}, {640, 1422}, {0, 60, 640, 1352}, false, false, {0, 60, 640, 1266}},
        {"at the cap", {1080, 2400}, {640, 1422}, {0, 10, 640, 1266}, false, false, {0, 10, 640, 1266}},
        {"tablet", {1536, 2048}, {852, 1136}, {0, 0, 852, 1136}, true, true, {0, 0, 852, 1136}},
        {"landscape", {1920, 1080}, {2020, 1136}, {0, 0, 2020, 1136}, true, false, {387, 0, 1246, 1136}},
        {"landscape tablet", {2048, 1536}, {1514, 1136}, {0, 0, 1514, 1136}, true, true, {331, 0, 852, 1136}},
    };
    for (const auto& [name, frame, visible, safeArea, keepsHeight, isShort, band] : cases) {
        const ScreenMetrics screen = measureScreen(frame, {{}, visible}, safeArea);
        EXPECT_EQ(keepsDesignHeight(frame), keepsHeight) << name;
        EXPECT_EQ(screen.isShort, isShort) << name;
        EXPECT_EQ(screen.safeBand, band) << name;
        EXPECT_EQ(screen.baseSize.width, frame.width > frame.height ? 1136 : 640) << name;
    }
}

}  // namespace
}  // namespace quorvane
