/*
 * Keeps the scene tree, its life cycle, and the link between a node and its actions and timers.
 * Both moving and removing a child go through `leaveParent`, which parks its handle in
 * `removedNodes` until `releaseRemoved`, so the node outlives the callbacks that took it out.
 * `acting_` equals `running_ && !paused_` after each of `enter`, `exit`, `pause` and `resume`; the
 * scheduler is given its address with each timer.
 */
#include "engine/scene/Node.h"

#include <utility>

#include "engine/action/ActionRunner.h"
#include "engine/base/Scheduler.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "(update)";

int liveNodes = 0;
std::uint64_t arrivals = 0;

/// The nodes removed during this frame, whose callbacks may still be on the stack.
std::vector<Handle<Node>>& removedNodes() {
    static std::vector<Handle<Node>> nodes;
    return nodes;
}

}  // namespace

Handle<Node> Node::create() {
    return std::make_shared<Node>();
}

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    stopAllActions();
    if (hasTimers_) Scheduler::getInstance().unscheduleAll(this);
    // A child may live on through another handle and must not point to a dead parent.
    for (const auto& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::addChild(Handle<Node> child, int z) {
    if (!child) return;
    // Leaving exits the child without `cleanUp`, so its actions and timers survive a move to
    // another parent.
    child->leaveParent();
    Node& added = *child;
    added.parent_ = this;
    added.z_ = z;
    // A new number on each add puts a child that is added again in front of its siblings of equal
    // z.
    added.arrival_ = ++arrivals;
    children_.push_back(std::move(child));
    childrenUnsorted_ = true;
    if (!running_) return;
    added.enter();
    added.broadcast(&Node::onEnterTransitionDidFinish);
}

void Node::removeFromParent() {
    if (!parent_) return;
    leaveParent();
    cleanUp();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::leaveParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Searched from the back, where `removeAllChildren` finds its child at once.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& node) { return node.get() == this; });
    removedNodes().push_back(std::move(*place));
    // A reverse iterator's base lies one past its element, hence the step: for the last child this
    // erases `end() - 1`.
    siblings.erase(std::next(place).base());
    parent_ = nullptr;
    exit();
}

void Node::releaseRemoved() {
    // Swapped out first, since a destructor may remove further nodes.
    while (!removedNodes().empty()) std::exchange(removedNodes(), {}).clear();
}

const std::vector<Handle<Node>>& Node::getChildren() const {
    if (childrenUnsorted_) sortChildren();
    return children_;
}

void Node::sortChildren() const {
    // An insertion sort, because last frame's order is nearly right; on a copy of the keys, which stays in the cache.
    struct Key {
        int z;
        std::uint64_t arrival;
        // Plain `|` and `&` spare the branches; both sides are cheap to compute.
        bool operator<(const Key& other) const { return (z < other.z) | ((z == other.z) & (arrival < other.arrival)); }
    };
    static std::vector<Key> keys;
    keys.resize(children_.size());
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = {children_[i]->z_, children_[i]->arrival_};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        for (std::size_t j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
            // Keys and children swap together, so an index means the same node in both. For z of
            // 0, 2, 1 a single swap does it.
            std::swap(keys[j], keys[j - 1]);
            children_[j].swap(children_[j - 1]);
        }
    }
    childrenUnsorted_ = false;
}

void Node::enter() {
    if (running_) return;
    running_ = true;
    acting_ = !paused_;
    onEnter();
    // A copy, since entering a child may change the list; the test skips those taken out
    // meanwhile. A child that `onEnter` added has entered already, and its second `enter` returns
    // at once.
    for (const auto& child : std::vector(children_))
        if (running_ && child->parent_ == this) child->enter();
}

void Node::exit() {
    if (!running_) return;
    // Cleared before `onExit`, so an exit called from within it does nothing.
    running_ = acting_ = false;
    onExit();
    for (const auto& child : std::vector(children_)) child->exit();
}

void Node::broadcast(void (Node::*step)()) {
    (this->*step)();
    for (const auto& child : std::vector(children_)) child->broadcast(step);
}

void Node::cleanUp() {
    stopAllActions();
    if (std::exchange(hasTimers_, false)) Scheduler::getInstance().unscheduleAll(this);
    for (const auto& child : children_) child->cleanUp();
}

void Node::run(Action action, int tag) {
    if (!action) return;
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{{this}, 0, {}, tag, std::move(action)}));
    ActionRunner::getInstance().add(actions_.back());
}

void Node::stopAllActions() {
    for (const auto& action : actions_) action->performer.stopped = true;
    actions_.clear();
}

void Node::stopActions(int tag) {
    // The assignment is intended: it marks the matching actions as stopped, and its value has them
    // erased.
    std::erase_if(actions_, [tag](const auto& action) { return action->performer.stopped = action->tag == tag; });
}

void Node::forget(const RunningAction& action) {
    std::erase_if(actions_, [&](const auto& own) { return own.get() == &action; });
}

void Node::scheduleUpdate() {
    schedule(std::string(kUpdateKey), 0, [this](float dt) { update(dt); });
}

void Node::schedule(std::string key, float interval, std::function<void(float)> step) {
    hasTimers_ = true;
    // The timer holds a pointer into this node, which is why the destructor unschedules.
    // `hasTimers_` spares nodes that never had one that call.
    Scheduler::getInstance().schedule(this, std::move(key), interval, std::move(step), &acting_);
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> step) {
    hasTimers_ = true;
    Scheduler::getInstance().scheduleOnce(this, std::move(key), delay, std::move(step), &acting_);
}

void Node::unschedule(std::string_view key) {
    if (hasTimers_) Scheduler::getInstance().unschedule(this, key);
}

void Node::pause() {
    paused_ = true;
    acting_ = false;
}

void Node::resume() {
    paused_ = false;
    acting_ = running_;
}

}  // namespace engine
