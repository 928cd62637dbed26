#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Fwd.h"

namespace quorvane {

/// The boss's hit points under the header, for when the boss itself is out of sight. Amounts are in tenths.
class BossHpDisplay {
public:
    BossHpDisplay(engine::Node& scene, const engine::Rect& header);

    /// Costs next to nothing while the values stay the same. At 0 the frame announces the kill chance.
    void show(std::int64_t hp, std::int64_t maxHp);
    void setVisible(bool visible);

    void floatHealing(std::int64_t amount);
    void floatDamage(std::int64_t amount);

private:
    void showFrame(bool alive);
    void showNumber(std::int64_t hp);
    engine::Handle<engine::DigitLabel> addFloatingNumber(std::string_view text, std::string_view strip);

    engine::Node& scene_;
    engine::Handle<engine::Sprite> hpFrame;
    engine::Handle<engine::ProgressBar> hpBar;
    engine::Handle<engine::Label> hpCaption, hpValueLabel;
    float valueLeft_ = 0;
    std::optional<std::int64_t> shownHp_;
};

}  // namespace quorvane
