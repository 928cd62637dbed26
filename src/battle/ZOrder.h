#pragma once

#include "floors/Depth.h"

/// The drawing order of the battle node's children, back to front. Figures, bases and walls take theirs from
/// `standingAt`, which keeps them between the boss's shadow and the gate's arch.
namespace quorvane::fieldZ {

inline constexpr int kRoad = -2;
inline constexpr int kBackground = -1;
inline constexpr int kGround = 1;
inline constexpr int kBossShadow = 500;
/// Plus the figure's place in its pool, until the next frame sorts it.
inline constexpr int kNewFigure = 500;

/// Soldiers behind the boss's feet, `layerY` below its centre, pass behind it.
constexpr int boss(float bossHeight, int layerY) {
    return engine::saturate<int>(645 + bossHeight * 0.5f + static_cast<float>(layerY));
}
inline constexpr int kRegenerationOverBoss = 100;

constexpr int footer(float footerHeight) {
    return engine::saturate<int>(3540 - (100 - footerHeight / 2 - 500));
}
inline constexpr int kPowerBarOverFooter = 10;

/// In front of the boss: the broader ones would hide it.
inline constexpr int kCasinoButton = 5000;
inline constexpr int kGateArch = 5055;
inline constexpr int kSummonPanel = 5155;
inline constexpr int kFireballs = 5155;
inline constexpr int kRewardParticle = 5155;
inline constexpr int kSummonPanelTab = 5200;
inline constexpr int kSpecialUnit = 10500;
inline constexpr int kSummonEffect = 100001;

}  // namespace quorvane::fieldZ
