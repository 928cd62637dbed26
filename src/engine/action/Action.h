#pragma once

#include <memory>

#include "engine/Fwd.h"

namespace engine {

/// The node that an action is working on.
struct Performer {
    Node* node = nullptr;
    /// Set when the action is stopped, possibly from one of its own callbacks; nothing more of it may happen then.
    bool stopped = false;
};

/// A stretch of an action in which nothing happens, or nothing but a steady move. The runner gets through it by
/// itself, which spares a crowd of walking sprites a descent into their nested actions every frame.
struct Lull {
    /// In the action's own time. The default is no lull at all.
    double until = -1;
    bool moves = false;
    /// The move passes `from` at the time `since`.
    double since = 0;
    Vec2 from, velocity;
};

/// One run of an action on one node.
class Playback {
public:
    virtual ~Playback() = default;

    /// Brings the node to where it is `time` seconds into the action. An easing may overshoot either end.
    virtual Lull seek(Performer& performer, double time) = 0;
    /// Brings the node to the end of the action.
    virtual void finish(Performer& performer) = 0;
};

/// Something that a node does over time. Actions are values: cheap to copy, and one may run many times, on many
/// nodes at once. They are made and combined with the functions of Actions.h. An empty action does nothing.
class Action {
public:
    /// What an action of one kind is made of.
    class Recipe {
    public:
        explicit Recipe(float seconds) : duration(seconds) {}
        virtual ~Recipe() = default;
        /// The playback may refer to the recipe, which outlives it.
        virtual std::unique_ptr<Playback> start(Node& node) const = 0;

        const float duration;
    };

    Action() = default;
    explicit Action(std::shared_ptr<const Recipe> recipe) : recipe_(std::move(recipe)) {}

    explicit operator bool() const { return recipe_ != nullptr; }
    float duration() const { return recipe_ ? recipe_->duration : 0; }
    std::unique_ptr<Playback> start(Node& node) const;

private:
    std::shared_ptr<const Recipe> recipe_;
};

}  // namespace engine
