#pragma once

#include <array>

#include "battle/figures/FigureRules.h"
#include "engine/action/Action.h"

namespace quorvane {

/// A job's pictures and animations. Hundreds of figures share them, so they are made once.
class FigureLooks {
public:
    static constexpr float kFrameSeconds = 0.15f;
    /// Two strides and a stop.
    static constexpr float kStepSeconds = 3 * kFrameSeconds;

    /// Jobs 0 to 9.
    static const FigureLooks& of(int job);
    /// One of the two puffs that a fallen soldier leaves.
    static const engine::Handle<engine::Picture>& randomPuff();
    explicit FigureLooks(int job);

    /// Being born, with its aura if the job has one.
    engine::Handle<engine::Sprite> createSprite() const;
    const engine::Handle<engine::Picture>& standing(Facing facing) const { return poses(facing).stop; }
    const engine::Action& step(Facing facing) const { return poses(facing).step; }
    /// A step that ends with the figure turned another way.
    engine::Action stepAndTurn(Facing walking, Facing standing) const;

private:
    struct Poses {
        engine::Handle<engine::Picture> firstStride, secondStride, stop;
        engine::Action step;
    };

    const Poses& poses(Facing facing) const { return poses_[static_cast<int>(facing)]; }

    std::array<Poses, 4> poses_;
    engine::Handle<engine::Picture> born_, aura_;
    engine::Action birth_, auraPulse_, auraRise_;
};

}  // namespace quorvane
