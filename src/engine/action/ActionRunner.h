#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

struct RunningAction {
    Performer performer;
    double elapsed = 0;
    Lull lull;
    int tag = 0;
    Action action;
    std::unique_ptr<Playback> playback;
};

/// Steps every running action, in the order they were started.
class ActionRunner {
public:
    static ActionRunner& getInstance();

    /// Its first step comes with the next `update`, and covers that frame's time.
    void add(std::shared_ptr<RunningAction> running) { started_.push_back(std::move(running)); }
    void update(float dt);

private:
    static void advance(RunningAction& action);

    std::vector<std::shared_ptr<RunningAction>> running_;
    std::vector<std::shared_ptr<RunningAction>> started_;
};

}  // namespace engine
