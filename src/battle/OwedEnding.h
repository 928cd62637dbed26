#pragma once

namespace quorvane {

/// The two endings, by the boss whose fall earns them. The Last Dark Lord's is the true ending.
enum class Ending { none, darkLord, lastDarkLord };

/// The one home of the owed ending. An ending that a kill earns is owed from the moment the kill is stored, seconds
/// before the boss falls, until it has been seen: told to its last page, or skipped. In a run its road is the victory
/// screen, which leads on to it; if the game ends before the ending is seen, the next run plays it whole as it starts.
/// Nothing else reads the mark: while a kill is under way the mark is set, the running game may still stand at the old
/// level, and the victory screen is still to come, so the mark would be taken for damaged or its ending played too
/// soon.
namespace owedEnding {

/// What the last run left owed.
struct Owed {
    Ending ending = Ending::none;
    /// The victory screen led on to the ending before the run ended, and stored what leaving it stores.
    bool victoryScreenLeft = false;
};

/// What the kill that raised the boss level to `bossLevel` earned. Ask it once the kill has been recorded. This is the
/// one rule for which ending plays: the scene that plays it is told, and does not ask again.
Ending earnedBy(int bossLevel);

/// Stored with the kill, in the same commit: marks the ending owed if the kill earned one.
void markIfEarned(int bossLevel);

/// The ending is on its way, and still owed. Stored in the same commit as what leaving the victory screen stores, so
/// that the next run does that again only if it never happened.
void begin();

/// The ending that the last run left owed, asked as the main scene first comes up in a run, before the battle has
/// moved: later calls answer none, whatever comes between. A mark that nothing in the save earns is damaged, and is
/// dropped.
Owed takeAtStart();

/// The ending has been seen: it is owed no more. The true ending is stored as seen in the same commit, so that no
/// crash can find it neither owed nor seen, nor both.
void settle(bool trueEnding);

}  // namespace owedEnding

}  // namespace quorvane
