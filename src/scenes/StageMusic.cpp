#include "scenes/StageMusic.h"

#include "app/AudioManager.h"
#include "app/Game.h"
#include "app/SoundNames.h"

namespace quorvane {

namespace {
constexpr int kDarkLord = 10, kLastDarkLord = 15;
constexpr float kFadeInSeconds = 1;
}  // namespace

std::string_view stageMusicFor(int bossType) {
    if (bossType < kDarkLord) return music::kStage;
    if (bossType == kDarkLord) return music::kDarkLord;
    return bossType == kLastDarkLord ? music::kStage2 : music::kStageRare;
}

void playStageMusic() {
    AudioManager::getInstance().playBgm(stageMusicFor(Game::getInstance().bossType), kFadeInSeconds);
}

}  // namespace quorvane
