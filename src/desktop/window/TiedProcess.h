#pragma once

#include <functional>

namespace quorvane::desktop {

/// Runs `work` in a process of its own and waits for it. That process, and whatever it starts in turn, ends when this
/// one does, however this one ends: so nothing that it shows outlives the game. Answers false, with `work` not run,
/// when no process could be made.
bool runTiedToThisProcess(const std::function<void()>& work);

}  // namespace quorvane::desktop
