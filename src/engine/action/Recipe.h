#pragma once

#include <utility>

#include "engine/action/Action.h"

namespace engine {

/// An action whose runs are objects of class `Run`, each made as `Run(data, duration, node)`.
template <class Run, class Data>
Action makeAction(float duration, Data data) {
    struct Recipe final : Action::Recipe {
        Recipe(float seconds, Data values) : Action::Recipe(seconds), data(std::move(values)) {}
        std::unique_ptr<Playback> start(Node& node) const override {
            return std::make_unique<Run>(data, duration, node);
        }
        Data data;
    };
    return Action(std::make_shared<const Recipe>(duration > 0 ? duration : 0, std::move(data)));
}

}  // namespace engine
