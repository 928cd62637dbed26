/*
 * Advances the running actions once a frame, calling into an action's playback only when its last
 * reported lull is over. During a lull the runner at most carries on a steady move by itself. At
 * the end of its time an action is finished, marked as stopped and dropped.
 */
#include "engine/action/ActionRunner.h"

#include "engine/base/Countdown.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::getInstance() {
    static ActionRunner runner;
    return runner;
}

void ActionRunner::update(float dt) {
    // Actions added by callbacks during the loop wait in `started_`, so `running_` does not change
    // while it is walked.
    running_.insert(running_.end(), std::move_iterator(started_.begin()), std::move_iterator(started_.end()));
    started_.clear();

    bool anyStopped = false;
    for (const auto& entry : running_) {
        RunningAction& action = *entry;
        Performer& performer = action.performer;
        if (!performer.stopped && performer.node->isActing()) {
            action.elapsed += dt;
            const Lull& lull = action.lull;
            if (action.elapsed >= lull.until) {
                advance(action);
            } else if (lull.moves) {
                performer.node->setPosition(lull.from +
                                            lull.velocity * static_cast<float>(action.elapsed - lull.since));
            }
        }
        anyStopped |= performer.stopped;
    }
    if (anyStopped) std::erase_if(running_, [](const auto& action) { return action->performer.stopped; });
}

void ActionRunner::advance(RunningAction& action) {
    Performer& performer = action.performer;
    const double due = action.action.duration() - kTimeSlack;
    if (!action.playback) action.playback = action.action.start(*performer.node);
    if (action.elapsed < due) {
        action.lull = action.playback->seek(performer, action.elapsed);
        // Capped so that a long lull cannot sleep past the end of the action.
        action.lull.until = std::min(action.lull.until, due);
        return;
    }
    action.playback->finish(performer);
    // A callback within `finish` may already have stopped the action, and then the node is not
    // told again.
    if (!performer.stopped) performer.node->forget(action);
    performer.stopped = true;
}

}  // namespace engine
