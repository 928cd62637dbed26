#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void TouchDispatcher::begin(Vec2 location, std::initializer_list<Node*> roots) {
    cancel();
    touch_ = {location, location, location};
    for (Node* root : roots) {
        std::vector<Handle<Node>> candidates;
        if (root) root->collectTouchable(location, candidates);
        std::ranges::reverse(candidates);
        for (const auto& node : candidates) {
            if (!node->isRunning() || !node->onTouchBegan(touch_)) continue;
            followers_.push_back(node);
            if (node->getTouchMode() == TouchMode::swallow) return;
        }
    }
}

void TouchDispatcher::move(Vec2 location) {
    if (location == touch_.location) return;
    touch_.previousLocation = std::exchange(touch_.location, location);
    for (const auto& node : std::vector(followers_))
        if (node->isRunning()) node->onTouchMoved(touch_);
}

void TouchDispatcher::end(Vec2 location) {
    move(location);
    for (const auto& node : std::exchange(followers_, {}))
        if (node->isRunning()) node->onTouchEnded(touch_);
}

void TouchDispatcher::cancel() {
    for (const auto& node : std::exchange(followers_, {}))
        if (node->isRunning()) node->onTouchCancelled(touch_);
}

}  // namespace engine
