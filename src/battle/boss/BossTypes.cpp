#include "battle/boss/BossTypes.h"

#include <array>

#include "app/Limits.h"

namespace quorvane {

namespace {

// clang-format off
constexpr std::array<BossType, kBossTypeCount> kTypes = {{
    // frames   shadow  ring        feet  lift  anchor  body  scale
    {1, 2, 4,   true,   130, 2.5f,  122},                             // Cyclops
    {1, 4, 4,   true,   80,  2.55f, 158},                             // Oni
    {1, 3, 3,   true,   150, 3.2f,  142},                             // Kraken
    {1, 4, 2,   true,   80,  3.5f,  176,  240},                       // Harpy
    {1, 4, 3,   false,  120, 3.53f, 152},                             // Cerberus
    {1, 4, 6,   false,  110, 3.2f,  160},                             // Drake
    {1, 4, 3,   false,  130, 4.01f, 143},                             // Chimera
    {3, 3, 4,   true,   60,  4.02f, 158},                             // Succubus
    {1, 3, 6,   false,  130, 3.6f,  -87,  500},                       // Tyrant Dragon
    {4, 4, 3,   true,   100, 3.8f,  132,  140,  0.5f,   1,    0.9f},  // Dark Lord
    {1, 4, 4,   false,  100, 3.8f,  132,  240,  0.3f,   0.1f},        // Naga
    {1, 4, 4,   false,  180, 3.8f,  132,  240,  0.2f,   0.1f},        // Ganesha
    {1, 4, 4,   false,  100, 3.8f,  132,  240,  0.3f,   0.1f},        // Black Succubus
    {1, 4, 4,   false,  100, 3.8f,  132,  240,  0.25f,  0.1f},        // Gillion
    {1, 4, 4,   false,  100, 3.8f,  132,  300,  0.2f,   0.1f, 0.9f},  // The Last Dark Lord
}};
// clang-format on

}  // namespace

const BossType& bossTypeInfo(int type) {
    return kTypes.at(type - 1);
}

}  // namespace quorvane
