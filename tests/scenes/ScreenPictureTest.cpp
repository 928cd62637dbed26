#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "scenes/main/ScreenPicture.h"

namespace quorvane {
namespace {

using engine::Rect;
using Part = ScreenPicture::Part;

struct Case {
    Part part;
    Rect box;
    bool wants;
    bool shows;
};

// A phone's frame four floors down: two floors' menus half slid out, at the height of the arrow up and of the record
// button's sticker, floor 3's plate under the warning, and the crystal dragon's title passing the screenshot button.
const std::vector<Case> kFrame = {
    {Part::header, {0, 1000, 640, 136}, true, true},
    {Part::hitPointsCopy, {160, 950, 320, 48}, false, false},
    {Part::record, {0, 860, 100, 100}, true, true},
    {Part::newSticker, {70, 930, 40, 40}, true, false},  // it stands out beyond its button, into the menu
    {Part::screenshot, {0, 760, 100, 100}, true, false},
    {Part::shareSticker, {70, 830, 40, 40}, true, false},  // clear of the title, but its button steps aside
    {Part::sound, {0, 660, 100, 100}, true, true},
    {Part::arrowUp, {270, 880, 100, 60}, true, false},
    {Part::arrowDown, {270, 160, 100, 60}, true, true},
    {Part::warning, {180, 800, 280, 120}, true, false},
    {Part::ranks, {540, 1000, 100, 60}, true, true},  // under the header, which gives way to nothing
    {Part::videoButton, {0, 300, 120, 120}, true, true},
    {Part::houseAd, {10, 400, 90, 90}, true, true},
    {Part::menu, {200, 640, 580, 260}, true, true},  // sliding: it reaches the arrow up, not yet the column
    {Part::menu, {640, 100, 580, 220}, true, true},  // shut, beyond the right edge: in nobody's way
    {Part::menu, {105, 935, 300, 30}, true, true},
    {Part::plate, {200, 780, 240, 40}, true, true},
    {Part::plate, {400, 300, 240, 40}, false, false},  // a floor that is whole
    {Part::dragonTitle, {0, 790, 60, 20}, true, true},
    {Part::bossFrame, {160, 700, 320, 48}, true, true},
    {Part::tutorialPicture, {0, 0, 640, 1136}, false, false},
    {Part::payOut, {100, 930, 300, 40}, true, true},
};

ScreenPicture pictureOf(const std::vector<Case>& cases) {
    ScreenPicture picture;
    for (const Case& c : cases) picture.add(c.part, c.box, c.wants);
    picture.resolve();
    return picture;
}

TEST(ScreenPicture, PinnedPartsGiveWayToWhatIsOpenAndStickersGoWithTheirButtons) {
    const ScreenPicture picture = pictureOf(kFrame);
    ASSERT_EQ(picture.rows().size(), kFrame.size());
    for (std::size_t i = 0; i < kFrame.size(); ++i) EXPECT_EQ(picture.rows()[i].shows, kFrame[i].shows) << "row " << i;
}

TEST(ScreenPicture, TheAnswerDoesNotDependOnTheOrderOfGathering) {
    std::vector<Case> cases = kFrame;
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::ranges::shuffle(cases, random);
        const ScreenPicture picture = pictureOf(cases);
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(picture.rows()[i].shows, cases[i].shows) << "round " << round << ", row " << i;
    }
}

TEST(ScreenPicture, WhatWaitsReadsOnlyWhatShows) {
    const ScreenPicture picture = pictureOf(kFrame);
    const ScreenPicture::Parts controls{Part::record, Part::screenshot, Part::sound, Part::warning, Part::arrowUp};
    // The arrow up and the warning have given way: a cry where they would be meets only the open menu.
    EXPECT_FALSE(picture.meets({280, 885, 20, 20}, controls));
    EXPECT_TRUE(picture.meets({280, 885, 20, 20}, {Part::menu}));
    EXPECT_TRUE(picture.meets({10, 670, 20, 20}, controls));

    std::vector<Rect> boxes{{1, 1, 1, 1}};
    picture.collect(controls, boxes);
    EXPECT_EQ(boxes, (std::vector<Rect>{{1, 1, 1, 1}, {0, 860, 100, 100}, {0, 660, 100, 100}}));

    EXPECT_EQ(picture.box(Part::hitPointsCopy), Rect(160, 950, 320, 48));  // hidden, still where it waits
    EXPECT_EQ(picture.box(Part::tutorialHelp), Rect());
    EXPECT_FALSE(picture.shows(Part::tutorialHelp));
}

}  // namespace
}  // namespace quorvane
