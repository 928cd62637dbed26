#pragma once

#include <string_view>

/// The tutorial, status by status. A status is either a page of Pipa's talk, which a tap turns, or a close, at which
/// she leaves and the battle waits for the player to do what she asked.
namespace quorvane::tutorial {

enum class Entrance {
    /// Pipa and her balloon fade in. The driver opens these pages.
    opening,
    continuing,
    /// Written and loaded, but the game is in the player's hands by then.
    never,
};

/// What a page does with the help picture.
enum class Help { unchanged, hidden, replaced, popsUp };

struct Page {
    int status;
    /// Of four lines; empty for a blank page.
    std::string_view textKey;
    Entrance entrance;
    int assistantPicture;
    Help help;
    /// For a picture that is replaced or pops up.
    int helpPicture = 0;
};

/// Every close is stored: a restart resumes there.
struct Close {
    int status;
    bool unlocksInput = false;
    bool restartsHint = false;
    /// In tenths of a G.
    int gift = 0;
};

/// Null when the status is not of that kind.
const Page* findPage(int status);
const Close* findClose(int status);

}  // namespace quorvane::tutorial
