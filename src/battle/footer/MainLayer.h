#pragma once

#include <cstdint>

#include "engine/Fwd.h"

namespace quorvane {

/// The foot of the field: the altar and its summons, the crystal, and the summon panel.
class MainLayer {
public:
    enum class Status { idle, summoning, firing, finishing, chargeLeft };
    static constexpr int kBirthPointCount = 6;

    void init(engine::Node& battleNode);
    void update(float dt);

    std::int64_t getAttackBySecond() const;
    /// Birth point `index` of the footer's soldiers.
    engine::Vec2 getAIVec2(int index) const;
    /// The area that the crew keeps out of.
    float getCannonSizeW() const;
    float getCannonSizeH() const;

    Status getStatus() const;
    void resetStatus();
    void summonMonster(bool crystal);
    void changeCannon(int type);

    void setTouchEnable(bool enabled);
    /// Slides the summon panel shut or open.
    void setEnableMenu(bool close);
    /// `offsetY` is how far the field is scrolled.
    bool onTouchBegan(const engine::Touch& touch, float offsetY);
    void onTouchMoved(const engine::Touch& touch, float offsetY);
    void onTouchEnded(const engine::Touch& touch, float offsetY);
    void onTouchCancelled(const engine::Touch& touch, float offsetY);
};

}  // namespace quorvane
