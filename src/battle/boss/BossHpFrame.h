#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Sprite.h"

namespace quorvane {

/// The bar over the boss's head, with its figures and the numbers that float from it. Hit points are in tenths; the
/// floating amounts are in shown hit points, as the figure counts them.
class BossHpFrame : public engine::Sprite {
public:
    BossHpFrame(std::int64_t hp, std::int64_t maxHp);

    /// Keeps its actions when the frame's own are stopped.
    engine::Node& bar() const;
    void showHp(std::int64_t hp);
    /// Changes between the usual look and the call to finish the boss.
    void showKillChance(bool killChance);

    void floatUnitDamage(std::int64_t amount);
    /// Rises from the middle of a boss of that height.
    void floatSummonDamage(std::int64_t amount, float bossHeight);
    void floatRegeneration(std::int64_t amount);
    /// Those afloat that would meet any of `screenBoxes` hide until they have drifted clear of them.
    /// Every frame: the numbers afloat stay whole on the screen, wherever the boss takes the frame.
    void keepNumbersOnScreen();
    void hideNumbersMeeting(const std::vector<engine::Rect>& screenBoxes);

private:
    engine::Handle<engine::Label> addLabel(std::string_view text, engine::Vec2 anchor);
    void keepOnScreen(engine::Node& number) const;
    void centerLabels();

    std::int64_t maxHp_;
    std::int64_t shownValue_ = -1;
    bool showsKillChance_ = false;
    engine::Handle<engine::ProgressBar> hpBar;
    engine::Handle<engine::Label> hpTitleLabel, hpValueLabel;
};

}  // namespace quorvane
