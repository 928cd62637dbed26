/*
 * Builds the basic actions. The immediate ones go through `instant`, gradual ones such as fades
 * through `tween`, and `moveTo`, delays and animations have runs of their own. `makeAction` wraps
 * each in a recipe whose `start` makes a fresh run for one node. `seek` puts a run at a time
 * counted from its start, and `finish` brings it to its exact end. Runs may refer to data inside
 * their recipe, so the recipe must outlive them.
 */
#include <fmt/core.h>

#include "engine/action/Actions.h"
#include "engine/action/Recipe.h"
#include "engine/base/Countdown.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Takes no time, so the work is left to `finish`; a `seek` does not set it off.
template <class Function>
Action instant(Function function) {
    struct Run final : Playback {
        Run(const Function& step, float, Node&) : function(step) {}
        Lull seek(Performer&, double) override { return {}; }
        void finish(Performer& performer) override { function(*performer.node); }
        const Function& function;
    };
    return makeAction<Run>(0, std::move(function));
}

/// `begin(node)` notes where the node starts, and returns the function that puts it a share of the way along.
template <class Begin>
Action tween(float duration, Begin begin) {
    struct Run final : Playback {
        // The start is noted once per run, so an action used again begins from wherever its node
        // is then. For a length of 0 the rate is 0: `seek` stays at the start and `finish` makes
        // the jump.
        Run(const Begin& start, float seconds, Node& node) : apply(start(node)), rate(seconds > 0 ? 1 / seconds : 0) {}
        Lull seek(Performer& performer, double time) override {
            apply(*performer.node, static_cast<float>(time) * rate);
            return {};
        }
        void finish(Performer& performer) override { apply(*performer.node, 1.0f); }
        std::invoke_result_t<Begin, Node&> apply;
        float rate;
    };
    return makeAction<Run>(duration, std::move(begin));
}

/// Exactly `to` at the end.
template <class Value>
Value between(Value from, Value to, float share) {
    // In floats, `from + (to - from)` can miss `to` by a rounding error.
    return share == 1 ? to : from + (to - from) * share;
}

// An ease can push the share below 0 or past 1, and a float out of range has no defined conversion
// to a byte. The fraction is cut off: halfway from 0 to 255 is 127.
std::uint8_t channelBetween(int from, int to, float share) {
    return static_cast<std::uint8_t>(std::clamp(between<float>(from, to, share), 0.0f, 255.0f));
}

class DelayRun final : public Playback {
public:
    DelayRun(std::nullptr_t, float duration, Node&) : duration_(duration) {}

    Lull seek(Performer&, double) override { return {duration_}; }
    void finish(Performer&) override {}

private:
    float duration_;
};

// Works from the noted start every time, so it overrides whatever else moves the node, unlike
// `moveBy`.
class MoveRun final : public Playback {
public:
    MoveRun(Vec2 to, float duration, Node& node) : from_(node.getPosition()), to_(to), duration_(duration) {}

    Lull seek(Performer& performer, double time) override {
        const Vec2 velocity = (to_ - from_) * (1 / duration_);
        performer.node->setPosition(from_ + velocity * static_cast<float>(time));
        return {duration_, true, 0, from_, velocity};
    }

    void finish(Performer& performer) override { performer.node->setPosition(to_); }

private:
    Vec2 from_, to_;
    float duration_;
};

// On a node that is not a sprite this only takes its time.
class AnimationRun final : public Playback {
public:
    AnimationRun(const Animation& animation, float, Node& node)
        : animation_(animation), sprite_(dynamic_cast<Sprite*>(&node)) {
        if (sprite_ && animation.restoresPicture) before_ = sprite_->getPicture();
    }

    Lull seek(Performer&, double time) override {
        if (!sprite_ || animation_.frames.empty()) return {};
        // An empty list has been turned away by now; its size less 1 would wrap to a huge number.
        const auto last = static_cast<double>(animation_.frames.size() - 1);
        const double frame = std::clamp(std::floor((time + kTimeSlack) / animation_.frameTime), 0.0, last);
        sprite_->setPicture(animation_.frames[static_cast<std::size_t>(frame)]);
        // The moment at which the division above reaches the next frame: with frames of 0.1 s,
        // time 0.25 shows frame 2, which lasts until 0.3 less the slack.
        return {(frame + 1) * animation_.frameTime - kTimeSlack};
    }

    void finish(Performer&) override {
        if (sprite_ && !animation_.frames.empty())
            sprite_->setPicture(animation_.restoresPicture ? before_ : animation_.frames.back());
    }

private:
    const Animation& animation_;
    Sprite* sprite_;
    Handle<Picture> before_;
};

}  // namespace

std::unique_ptr<Playback> Action::start(Node& node) const {
    // An `Action` without a recipe runs as a delay of 0.
    static const Action nothing = delay(0);
    return (recipe_ ? recipe_ : nothing.recipe_)->start(node);
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action callWithNode(std::function<void(Node&)> function) {
    return instant(std::move(function));
}

Action appear() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action disappear() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action delay(float duration) {
    return makeAction<DelayRun>(duration, nullptr);
}

Action moveTo(float duration, Vec2 position) {
    return makeAction<MoveRun>(duration, position);
}

Action moveBy(float duration, Vec2 offset) {
    return tween(duration, [offset](Node& start) {
        return [offset, from = start.getPosition(), left = start.getPosition()](Node& node, float share) mutable {
            // From 0 with an offset of 100, share 0.5 puts the node at 50. If something then
            // pushes it to 60, `from` becomes 10 and share 0.6 gives 70, so two of these on one
            // node add up.
            from += node.getPosition() - left;  // whatever else has moved the node since
            left = from + offset * share;
            node.setPosition(left);
        };
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [to = Vec2(scaleX, scaleY)](Node& start) {
        return [from = Vec2(start.getScaleX(), start.getScaleY()), to](Node& node, float share) {
            const Vec2 scale = between(from, to, share);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float duration, float angle) {
    return tween(duration, [angle](Node& start) {
        // Takes the shorter way round: from 350 to 10 the difference of -340 becomes a turn of 20,
        // which runs from -10 to 10. Counting back from `angle` makes the end exact.
        return [angle, turn = std::remainder(angle - start.getRotation(), 360.0f)](Node& node, float share) {
            node.setRotation(angle - turn * (1 - share));
        };
    });
}

Action fadeTo(float duration, int opacity) {
    return tween(duration, [to = opacity](Node& start) {
        return [from = start.getOpacity(), to](Node& node, float share) {
            node.setOpacity(channelBetween(from, to, share));
        };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action tintTo(float duration, Color color) {
    return tween(duration, [to = color](Node& start) {
        return [from = start.getColor(), to](Node& node, float share) {
            node.setColor({channelBetween(from.r, to.r, share), channelBetween(from.g, to.g, share),
                           channelBetween(from.b, to.b, share)});
        };
    });
}

Action animate(Animation animation) {
    // Read before the move empties the list.
    const float duration = animation.frameTime * static_cast<float>(animation.frames.size());
    return makeAction<AnimationRun>(duration, std::move(animation));
}

// Both ends are included: 1 to 3 loads three pictures. With `last` below `first` there are no
// frames, and the animation has no length.
Animation Animation::numbered(std::string_view pattern, int first, int last, float frameTime, bool restoresPicture) {
    Animation animation{{}, frameTime, restoresPicture};
    for (int frame = first; frame <= last; ++frame)
        animation.frames.push_back(Picture::load(fmt::format(fmt::runtime(pattern), frame)));
    return animation;
}

}  // namespace engine
