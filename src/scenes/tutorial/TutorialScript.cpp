/*
 * The tutorial as data: one table says what each status shows, the other what happens when a
 * status closes the dialog. Both are searched by status, and null means that the table has nothing
 * for it. A status may thus be a pure waiting point between two runs of pages.
 */
#include "scenes/tutorial/TutorialScript.h"

#include <algorithm>

#include "app/Limits.h"
#include "app/Tutorial.h"

namespace quorvane::tutorial {

namespace {

using enum Entrance;
using enum Help;

// Each run of pages starts with an `opening` row, which the driver opens, and goes on with
// `continuing` rows, which taps reach one status at a time. Status 4 opens with no help, 5 pops up
// help picture 1, and 6 swaps in picture 2 without a new pop-up. The numbers must stay unique,
// since the search stops at the first match.
constexpr Page kPages[] = {
    {0, "TEXT_TUTORIAL_STATUS_0", opening, 1, hidden},
    {1, "TEXT_TUTORIAL_STATUS_1", continuing, 2, unchanged},
    {2, "TEXT_TUTORIAL_STATUS_1A", continuing, 1, unchanged},
    {4, "TEXT_TUTORIAL_STATUS_3", opening, 2, hidden},
    {5, "TEXT_TUTORIAL_STATUS_4", continuing, 1, popsUp, 1},
    {6, "TEXT_TUTORIAL_STATUS_5", continuing, 1, replaced, 2},
    {8, "TEXT_TUTORIAL_STATUS_7", opening, 3, popsUp, 3},
    {10, "TEXT_TUTORIAL_STATUS_9", opening, 1, unchanged},
    {11, "TEXT_TUTORIAL_STATUS_10", continuing, 1, popsUp, 4},
    {13, "TEXT_TUTORIAL_STATUS_12", opening, 2, popsUp, 5},
    {15, "TEXT_TUTORIAL_STATUS_14", opening, 2, popsUp, 6},
    {17, "TEXT_TUTORIAL_STATUS_16", opening, 1, popsUp, 7},
    {18, "TEXT_TUTORIAL_STATUS_17", continuing, 1, replaced, 8},
    {19, "TEXT_TUTORIAL_STATUS_18", continuing, 1, replaced, 9},
    {20, "TEXT_TUTORIAL_STATUS_18A", continuing, 1, unchanged},
    {21, "TEXT_TUTORIAL_STATUS_18B", continuing, 1, replaced, 10},
    {22, "TEXT_TUTORIAL_STATUS_19", continuing, 1, unchanged},
    {23, "TEXT_TUTORIAL_STATUS_19A", continuing, 2, hidden},
    {25, "TEXT_TUTORIAL_STATUS_21", never, 0, unchanged},
    {26, "TEXT_TUTORIAL_STATUS_22", opening, 1, hidden},
    {27, "", continuing, 1, hidden},
};

// Fields left out keep their defaults, and those given must follow the order of their declaration.
// A row without `unlocksInput` leaves the lock as it is. `restartsHint` sets the hint step to 0,
// the step at which the finger comes onto the screen.
constexpr Close kCloses[] = {
    {.status = kFirstBattle},
    {.status = kFirstSummon, .unlocksInput = true},
    {.status = kFirstHire, .unlocksInput = true, .restartsHint = true, .gift = 2000},
    {.status = kFirstFireball},
    {.status = kFirstRepair, .restartsHint = true},
    {.status = kShootDown, .restartsHint = true},
    {.status = kFarewell, .unlocksInput = true},
    {.status = kLastTutorialStatus, .unlocksInput = true},
};

template <class Row, std::size_t Count>
const Row* find(const Row (&table)[Count], int status) {
    // Works for any row type with a `status`. The result points into a constant table, so callers
    // may keep it.
    const Row* row = std::ranges::find(table, status, &Row::status);
    return row == std::end(table) ? nullptr : row;
}

}  // namespace

const Page* findPage(int status) {
    return find(kPages, status);
}

const Close* findClose(int status) {
    return find(kCloses, status);
}

}  // namespace quorvane::tutorial
