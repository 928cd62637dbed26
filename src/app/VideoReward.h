#pragma once

/// A rewarded video's pay is the player's from the moment the video earned it. It is kept on the disk at once and
/// paid when its dialog closes, by whichever button; a game that ends with the dialog open pays it at the next start.
namespace quorvane::videoReward {

enum class Kind { coins, crystals };

/// What the crystal video pays. The coin video pays what its offer stated.
inline constexpr int kCrystalsPerVideo = 8;

/// Keeps what the video earned, before anything else can happen.
void owe(Kind kind);
/// Pays what is owed, if anything, and forgets it in the same commit: once, whatever ends the game after.
void settle(Kind kind);
/// For the start of a run: pays what the last one's dialogs left unpaid.
void settleAll();

}  // namespace quorvane::videoReward
