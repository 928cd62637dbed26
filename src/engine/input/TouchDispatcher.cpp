/*
 * Delivers one touch at a time to a list of followers, which is chosen when the touch begins and
 * kept until it ends or is cancelled. Handlers may change the tree or call back into the
 * dispatcher, so each loop walks a list of its own and checks that a node is still running before
 * telling it. The wheel keeps no state and is routed afresh at each turn.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The nodes of a tree that might take a touch there, front to back.
std::vector<Handle<Node>> frontToBack(Node* root, Vec2 location) {
    std::vector<Handle<Node>> candidates;
    if (root) root->collectTouchable(location, candidates);
    std::ranges::reverse(candidates);
    return candidates;
}

/// The nearest node around `inner` that takes the wheel, if any does.
bool passOutwards(const Node& inner, Vec2 location, float notches) {
    for (Node* outer = inner.getParent(); outer; outer = outer->getParent())
        if (outer->isRunning() && outer->onWheelTurned(location, notches)) return true;
    return false;
}

}  // namespace

void TouchDispatcher::begin(Vec2 location, std::initializer_list<Node*> roots) {
    // Followers of an unfinished touch hear of its cancellation before the new one overwrites the
    // shared touch.
    cancel();
    touch_ = {location, location, location};
    for (Node* root : roots) {
        for (const auto& node : frontToBack(root, location)) {
            if (!node->isRunning() || !node->onTouchBegan(touch_)) continue;
            followers_.push_back(node);
            // Leaves both loops, so the remaining roots are not offered the touch either.
            if (node->getTouchMode() == TouchMode::swallow) return;
        }
    }
}

void TouchDispatcher::move(Vec2 location) {
    if (location == touch_.location) return;
    touch_.previousLocation = std::exchange(touch_.location, location);
    // Walks a copy, since a handler that begins or cancels a touch changes the member.
    for (const auto& node : std::vector(followers_))
        if (node->isRunning()) node->onTouchMoved(touch_);
}

void TouchDispatcher::end(Vec2 location) {
    // Brings the touch to its last position first; followers hear of a move only if the position
    // differs.
    move(location);
    // The list is emptied before any handler runs, so a touch begun inside one keeps its own
    // followers.
    for (const auto& node : std::exchange(followers_, {}))
        if (node->isRunning()) node->onTouchEnded(touch_);
}

void TouchDispatcher::cancel() {
    for (const auto& node : std::exchange(followers_, {}))
        if (node->isRunning()) node->onTouchCancelled(touch_);
}

void TouchDispatcher::wheel(Vec2 location, float notches, std::initializer_list<Node*> roots) {
    for (Node* root : roots) {
        for (const auto& node : frontToBack(root, location)) {
            if (!node->isRunning()) continue;
            if (node->onWheelTurned(location, notches)) return;
            if (node->stopsTouchAt(location)) {
                // The wheel stops here whether or not an ancestor takes it.
                passOutwards(*node, location, notches);
                return;
            }
        }
    }
}

}  // namespace engine
