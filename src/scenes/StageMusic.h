#pragma once

#include <string_view>

namespace quorvane {

/// The music that a boss of this type is fought to.
std::string_view stageMusicFor(int bossType);

/// Fades the current boss's music in, in place of whatever plays.
void playStageMusic();

}  // namespace quorvane
