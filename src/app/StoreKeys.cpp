/*
 * Builds the names under which numbered values are stored, by putting the indices into fixed
 * texts. The texts are effectively a storage format: a changed letter or bracket makes values
 * saved earlier unreachable. Indices are not checked, so any int yields a key.
 */
#include "app/StoreKeys.h"

#include <fmt/core.h>

namespace quorvane::keys {

std::string jobLevel(int category) {
    return fmt::format("DATA_SAVE_USER_LATER_LEVEL_[{}]", category);
}

std::string categoryDisabled(int category) {
    return fmt::format("DATA_SAVE_USER_DISABLE_CATEGORY_[{}]", category);
}

std::string repairCost(int floor) {
    return fmt::format("DATA_SAVE_USER_NEED_POWER_[{}]", floor);
}

std::string itemUnlocked(int floor, int item) {
    // Floor 2, item 1 gives "DATA_UNLOCK_LIST_[2]_[1]"; swapping the arguments names another item.
    return fmt::format("DATA_UNLOCK_LIST_[{}]_[{}]", floor, item);
}

std::string bossHp(int level) {
    return fmt::format("MY_BOSS_HP_BY_LEVEL_[{}]", level);
}

std::string bossType(int level) {
    return fmt::format("MY_BOSS_TYPE_[{}]", level);
}

std::string bossCreated(int level) {
    // The mixed case belongs to the key.
    return fmt::format("MY_BOSS_Created_BY_LEVEL_[{}]", level);
}

std::string defenseAttackTime(int slot) {
    return fmt::format("MY_SAVED_DEFENSE_ATTACK[{}]", slot);
}

std::string bossAttackTime(int floor) {
    // Here the index sits inside the name, not at its end.
    return fmt::format("MY_SAVED_BOSS_ATTACK_RANDOM[{}]_ATTACK_TIME", floor);
}

std::string rezirodiTapUpgrade(int upgrade) {
    return fmt::format("REZIRODI_KEY_TAP_UPGRADE[{}]", upgrade);
}

std::string rezirodiItemLevel(int item) {
    return fmt::format("REZIRODI_KEY_ITEM_LEVEL[{}]", item);
}

std::string rezirodiItemUpgrade(int item, int upgrade) {
    return fmt::format("REZIRODI_KEY_ITEM_UPGRADE[{}][{}]", item, upgrade);
}

}  // namespace quorvane::keys
