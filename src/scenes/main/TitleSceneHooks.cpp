#include "scenes/main/TitleScene.h"

namespace quorvane {

// TODO(wire): startup
void TitleScene::checkDailyReward() {}
void TitleScene::captureBtnCallback() {}
void TitleScene::pushKillScreen(engine::Handle<engine::Picture> /*field*/) {}

// TODO(wire): ads
void TitleScene::setInterstitialListener() {}
void TitleScene::pushAdBreak() {}

}  // namespace quorvane
