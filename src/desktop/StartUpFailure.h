#pragma once

#include "desktop/Options.h"
#include "desktop/window/MessageBox.h"
#include "engine/data/Outcome.h"

namespace quorvane::desktop {

/// What the box says when the game cannot start. It speaks the language that the player chose in the saved game, when
/// the data directory can be read, or else the desktop's, as the first start would choose it; English where neither
/// is known or the words are missing. The saved game is only read: nothing is written and nothing stays locked.
BoxWords startUpFailureWords(const engine::Outcome& outcome, const Options& options);

}  // namespace quorvane::desktop
