/*
 * Tracks the newest main scene and keeps a second ad break from opening.
 */
#include "app/MainScreen.h"

namespace quorvane {

namespace {
constexpr int kRootNodeZ = 1;
}

MainScreen::MainScreen() : rootNode(add(engine::Node::create(), kRootNodeZ)) {
    instance_ = this;
}

MainScreen::~MainScreen() {
    // An older scene that dies after a newer one registered must leave the pointer alone.
    if (instance_ == this) instance_ = nullptr;
}

void MainScreen::showAdBreak() {
    if (!adBreakShowing) pushAdBreak();
}

}  // namespace quorvane
