#pragma once

#include <cstdint>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

class BossHpFrame;

/// A copy of the boss's hit-point frame under the header, for when the boss is out of sight. Hit points are in
/// tenths; the floating amounts are in shown hit points, as the frame's figure counts them.
class BossHpDisplay {
public:
    BossHpDisplay(engine::Node& scene, const engine::Rect& header);

    /// Costs next to nothing while the values stay the same. At 0 the frame announces the kill chance.
    void show(std::int64_t hp, std::int64_t maxHp, bool visible);

    bool isShown() const;
    /// Where the frame hangs, in screen points, shown or not; empty before the first `show`.
    engine::Rect frameArea() const;

    void floatHealing(std::int64_t amount);
    void floatDamage(std::int64_t amount);
    /// The numbers sink from the frame to where the fireball warning hangs, so they hide while it is there. Those
    /// afloat drift on unseen, and show again if they outlast it.
    void showNumbers(bool shown);
    /// Those afloat hide while they would meet any of `screenBoxes`.
    void hideNumbersMeeting(const std::vector<engine::Rect>& screenBoxes);
    /// In screen points, each number afloat that shows.
    std::vector<engine::Rect> numberBoxes() const;

private:
    engine::Handle<engine::DigitLabel> addFloatingNumber(engine::Handle<engine::DigitLabel> number);

    engine::Node& scene_;
    /// The middle of the frame's upper edge.
    engine::Vec2 top_;
    engine::Handle<BossHpFrame> hpFrame;
    /// What the numbers float in, so that they can hide together.
    engine::Handle<engine::Node> numbers;
    std::int64_t maxHp_ = 0;
};

}  // namespace quorvane
