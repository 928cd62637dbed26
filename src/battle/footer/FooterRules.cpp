/*
 * Holds the fixed figures of the summons: strength, bomb pictures and sound by cannon type, the
 * length of a summon, and the soldiers' starting offsets.
 */
#include "battle/footer/FooterRules.h"

#include <array>

#include "app/SoundNames.h"
#include "battle/SummonKind.h"
#include "floors/Tower.h"

namespace quorvane::footerRules {

const Cannon& cannon(int type) {
    static constexpr std::array<Cannon, summon::kCannonTypeCount> kCannons = {{
        {1, 2, sfx::kSummonAttack1Loop},
        {500, 1, sfx::kSummonAttack2Loop},
        {33'333, 1, sfx::kSummonAttack3Loop},
        {2'500'000, 2, sfx::kSummonAttack4Loop},
    }};
    // Type 1 is entry 0. `at` throws for a type outside the table, 0 included, as its index wraps
    // to a huge number.
    return kCannons.at(type - 1);
}

float summonSeconds(int openFloors, bool crystal) {
    return crystal ? 6.5f : 3 + tower::climbSeconds(openFloors);
}

engine::Vec2 birthOffset(int index) {
    static constexpr std::array<engine::Vec2, 6> kOffsets = {
        {{-225, 400}, {-135, 350}, {-55, 300}, {45, 300}, {135, 350}, {225, 400}}};
    return kOffsets.at(index);
}

}  // namespace quorvane::footerRules
