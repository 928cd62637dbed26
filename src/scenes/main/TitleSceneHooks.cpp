#include "scenes/main/TitleScene.h"

namespace quorvane {

// TODO(wire): ads
void TitleScene::setInterstitialListener() {}
void TitleScene::pushAdBreak() {}

}  // namespace quorvane
