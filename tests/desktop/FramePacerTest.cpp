/*
 * Checks that the pacer turns uneven display time into steady steps of a sixtieth of a second.
 */
#include "desktop/window/FramePacer.h"

#include <gtest/gtest.h>

namespace quorvane::desktop {
namespace {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {12, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        // Ten seconds of passes: at 12 hertz each pass owes five steps, at 240 only every fourth
        // owes one.
        for (int pass = 0; pass < hertz * 10; ++pass) steps += pacer.advance(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(FramePacer, IsEvenThroughJitterAndDoesNotBurstAfterAStall) {
    FramePacer pacer;
    for (int pass = 0; pass < 100; ++pass) ASSERT_EQ(pacer.advance(FramePacer::kStep + (pass % 2 ? 1e-3 : -1e-3)), 1);
    // Two seconds would be 120 steps, but a stall yields one and leaves no debt for the next pass.
    EXPECT_EQ(pacer.advance(2), 1);
    EXPECT_EQ(pacer.advance(FramePacer::kStep), 1);
}

}  // namespace
}  // namespace quorvane::desktop
