/*
 * Picks a track from the boss's type and fades it in over one second.
 */
#include "scenes/StageMusic.h"

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "battle/boss/BossTypes.h"

namespace quorvane {

namespace {
constexpr float kFadeInSeconds = 1;
}  // namespace

std::string_view stageMusicFor(int bossType) {
    if (bossType < kDarkLordType) return music::kStage;
    if (bossType == kDarkLordType) return music::kDarkLord;
    // Only types above `kDarkLordType` get here; all but `kLastDarkLordType` share the rare track.
    return bossType == kLastDarkLordType ? music::kStage2 : music::kStageRare;
}

void playStageMusic() {
    AudioManager::getInstance().playBgm(stageMusicFor(Game::getInstance().bossType), kFadeInSeconds);
}

}  // namespace quorvane
