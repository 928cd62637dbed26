/*
 * Builds compound actions out of simpler ones. `ChainRun` plays steps in turn and serves sequences
 * and repeats, while `SpawnRun` plays its parts side by side. Both pass time down to their
 * children and hand back a lull that ends no later than the next moment at which a child needs
 * attention.
 */
#include <limits>

#include "engine/action/Actions.h"
#include "engine/action/Recipe.h"
#include "engine/base/Countdown.h"

namespace engine {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

/// Steps that run one after another, the whole list `rounds` times.
struct Chain {
    std::vector<Action> steps;
    std::size_t rounds;
};

class ChainRun final : public Playback {
public:
    ChainRun(const Chain& chain, float, Node&) : chain_(chain) {}

    Lull seek(Performer& performer, double time) override {
        // One call may pass through several steps, so a slow frame skips none. With steps of 0.5
        // and 1 seconds, time 0.7 finishes the first and seeks the second at 0.2.
        for (; beginStep(performer); finishStep(performer)) {
            if (time >= stepDue_) continue;
            Lull lull = current_->seek(performer, time - stepStart_);
            // A step counts from its own start, so its lull is shifted into the chain's time and
            // cut off where the step ends.
            lull.until = std::min(lull.until + stepStart_, stepDue_);
            lull.since += stepStart_;
            return lull;
        }
        return {};
    }

    void finish(Performer& performer) override {
        while (beginStep(performer)) finishStep(performer);
    }

private:
    bool beginStep(Performer& performer) {
        // Asked again after each step, as a callback in it may have stopped the whole action.
        if (performer.stopped || round_ >= chain_.rounds || chain_.steps.empty()) return false;
        if (!current_) {
            const Action& step = chain_.steps[index_];
            current_ = step.start(*performer.node);
            stepDue_ = stepStart_ + step.duration() - kTimeSlack;
        }
        return true;
    }

    void finishStep(Performer& performer) {
        current_->finish(performer);
        current_.reset();
        // The full duration is added, without the slack, so that long repeats do not drift.
        stepStart_ += chain_.steps[index_].duration();
        if (++index_ < chain_.steps.size()) return;
        index_ = 0;
        ++round_;
    }

    std::unique_ptr<Playback> current_;
    double stepDue_ = 0;
    double stepStart_ = 0;
    const Chain& chain_;
    std::size_t index_ = 0, round_ = 0;
};

class SpawnRun final : public Playback {
public:
    SpawnRun(const std::vector<Action>& parts, float, Node& node) {
        parts_.reserve(parts.size());
        // All parts start here, before any of them has changed the node.
        for (const Action& part : parts) parts_.push_back({part.start(node), part.duration() - kTimeSlack});
    }

    Lull seek(Performer& performer, double time) override {
        // Begins as an endless lull, which each unfinished part can only shorten: a move until 2
        // beside a delay until 1 gives a move until 1.
        Lull all{kForever};
        for (Part& part : parts_) {
            if (!part.playback || performer.stopped) continue;
            if (time >= part.due) {
                // Taken out of its part first, so that it is finished only once.
                std::exchange(part.playback, nullptr)->finish(performer);
                continue;
            }
            const Lull own = part.playback->seek(performer, time);
            const double until = std::min({all.until, own.until, part.due});
            if (own.moves) all = own;  // of two moves, the later one has the last word
            all.until = until;
        }
        return all;
    }

    // Infinity is at or past every part's due time, so one seek finishes whatever is left.
    void finish(Performer& performer) override { seek(performer, kForever); }

private:
    struct Part {
        std::unique_ptr<Playback> playback;
        double due;
    };

    std::vector<Part> parts_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return makeAction<ChainRun>(static_cast<float>(duration), Chain{std::move(steps), 1});
}

Action spawn(std::vector<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration());
    return makeAction<SpawnRun>(duration, std::move(parts));
}

Action repeat(Action action, int times) {
    if (times <= 0) return {};
    const float duration = action.duration() * static_cast<float>(times);
    // A single step played `times` times: 0.5 seconds repeated 4 times lasts 2. Zero or fewer
    // gives the empty action.
    return makeAction<ChainRun>(duration, Chain{{std::move(action)}, static_cast<std::size_t>(times)});
}

Action repeatForever(Action action) {
    constexpr float shortestRound = 1.0f / 60;  // or an instant action would never let the frame end
    // The delay runs beside the action, so a round of 0.01 seconds is stretched to a sixtieth, and
    // longer ones keep their length.
    if (action.duration() < shortestRound) action = spawn(action, delay(shortestRound));
    return makeAction<ChainRun>(kForever, Chain{{std::move(action)}, std::numeric_limits<std::size_t>::max()});
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

}  // namespace engine
