/*
 * Picks names in the player's language from parallel tables, one per language, that share one
 * order. An achievement's index is its id, a boss's is its type - 1. The lookups clamp their
 * argument, so a number out of range gives the name at the nearest end instead of reading past the
 * table.
 */
#include "app/ContentTables.h"

#include <algorithm>

#include "app/LocaleManager.h"

namespace quorvane {

// The order follows the achievement ids, as ACH_REWARD does, and the four tables must change
// together: an entry left out still compiles and leaves an empty name at the end. The amounts
// repeat AchManager's thresholds by hand, in whole G where those count tenths.
const std::array<std::string_view, kAchievementCount> ACH_NAME = {
    "総獲得Gが100,000を超えた",     "総獲得Gが10,000,000を超えた",   "総獲得Gが10,000,000,000を超えた",
    "モンスターの攻撃を10回避した", "モンスターの攻撃を100回避した", "モンスターの攻撃を1000回避した",
    "精霊を20回召喚した",           "精霊を200回召喚した",           "精霊を2000回召喚した",
    "全てのボスを倒した",           "全てのレアボスを倒した",        "最後のダークロードを倒した",
};

const std::array<std::string_view, kAchievementCount> ACH_NAMEzh = {
    "總獲得G超過100,000", "總獲得G超過10,000,000", "總獲得G超過10,000,000,000",
    "成功迴避10次攻擊",   "成功迴避100次攻擊",     "成功迴避1000次攻擊",
    "召喚精靈20次",       "召喚精靈200次",         "召喚精靈2000次",
    "擊敗全部魔頭",       "擊敗全部大咖魔頭",      "擊敗最後的暗黑君主",
};

const std::array<std::string_view, kAchievementCount> ACH_NAMEsh = {
    "总获得G超过100,000", "总获得G超过10,000,000", "总获得G超过10,000,000,000",
    "成功回避10次攻击",   "成功回避100次攻击",     "成功回避1000次攻击",
    "召唤精灵20次",       "召唤精灵200次",         "召唤精灵2000次",
    "击败全部魔头",       "击败全部大咖魔头",      "击败最后的暗黑君主",
};

// The no-break spaces keep a number and the word after it on one line.
const std::array<std::string_view, kAchievementCount> ACH_NAMEen = {
    "Hold over 100,000\u00A0G",        "Hold over 10,000,000\u00A0G",
    "Hold over 10,000,000,000\u00A0G", "Stop 10\u00A0monster attacks",
    "Stop 100\u00A0monster attacks",   "Stop 1,000\u00A0monster attacks",
    "Summon spirits 20\u00A0times",    "Summon spirits 200\u00A0times",
    "Summon spirits 2,000\u00A0times", "Defeat every boss",
    "Defeat every rare boss",          "Defeat the Last Dark Lord",
};

// Entries 11 to 14 are the rare bosses that BattleRecManager counts by position, so a new name
// must not shift them.
const std::array<std::string_view, kBossTypeCount> myBossNameStr = {
    "サイクロプス",
    "鬼",
    "クラーケン",
    "ハーピー",
    "ケルベロス",
    "ドレイク",
    "キメラ",
    "サキュバス",
    "タイラントドラゴン",
    "ダークロード",
    "蛇神ナーガ",
    "眠りの邪神ガネシャ",
    "黒のサキュバス",
    "重鉄鬼ギリオン",
    "最後のダークロード",
};

const std::array<std::string_view, kBossTypeCount> myBossNameStrzh = {
    "獨眼巨人", "鬼女",           "巨星章魚海怪",   "哈比鳥",   "地獄三頭犬", "德雷克龍",
    "奇美拉",   "魅魔",           "暴君龍",         "暗黑君主", "蛇神娜迦",   "邪惡睡眠神迦尼薩",
    "黑魅魔",   "重鐵惡魔吉利恩", "最後的暗黑君主",
};

const std::array<std::string_view, kBossTypeCount> myBossNameStrsh = {
    "独眼巨人", "鬼女",           "巨星章鱼海怪",   "哈比鸟",   "地狱三头犬", "德雷克龙",
    "奇美拉",   "魅魔",           "暴君龙",         "暗黑君主", "蛇神娜迦",   "邪恶睡眠神迦尼萨",
    "黑魅魔",   "重铁恶魔吉利恩", "最后的暗黑君主",
};

const std::array<std::string_view, kBossTypeCount> myBossNameStren = {
    "Cyclops",
    "Oni",
    "Kraken",
    "Harpy",
    "Cerberus",
    "Drake",
    "Chimera",
    "Succubus",
    "Tyrant Dragon",
    "Dark Lord",
    "Naga the Serpent God",
    "Ganesha, Fiend of Sleep",
    "Black Succubus",
    "Gillion the Iron Ogre",
    "The Last Dark Lord",
};

// A const at namespace scope is private to its file unless declared extern first, so these tables
// rely on the header being included.
const std::array<std::string_view, 4> SOUND_BGM = {"title1", "title2", "title3", "title4"};

const std::array<std::string_view, 15> SOUND_SFX = {"ambient_explosion",  "ambient_tension_factory_noise",
                                                    "ambient_water_drop", "ambient_white_noise",
                                                    "cicada_chorus",      "incorrect",
                                                    "touch_cute",         "touch_serious",
                                                    "touch_kirakira",     "touch_heavy",
                                                    "pan_weird_song",     "question",
                                                    "news_48_short",      "wine_brass_short",
                                                    "westminster_chime"};

namespace {

// All four arguments must have one type, and the result refers to one of them, so they must
// outlive its use. A language without a case gets English.
template <class Table>
const Table& inCurrentLanguage(const Table& japanese, const Table& traditional, const Table& simplified,
                               const Table& english) {
    switch (LocaleManager::getInstance().getLanguage()) {
        case kJapanese: return japanese;
        case kTraditionalChinese: return traditional;
        case kSimplifiedChinese: return simplified;
        default: return english;
    }
}

}  // namespace

std::string bossName(int type) {
    const auto& names = inCurrentLanguage(myBossNameStr, myBossNameStrzh, myBossNameStrsh, myBossNameStren);
    // Type 15 reads index 14; 0 becomes 1 and gives the Cyclops, and 99 gives the last entry.
    return std::string(names[std::clamp(type, 1, kBossTypeCount) - 1]);
}

std::string achievementName(int id) {
    const auto& names = inCurrentLanguage(ACH_NAME, ACH_NAMEzh, ACH_NAMEsh, ACH_NAMEen);
    return std::string(names[std::clamp(id, 0, kAchievementCount - 1)]);
}

std::string hiddenAchievementName() {
    // Full-width marks among ideographs, plain ones among Latin letters.
    constexpr std::string_view wide = "？？？？？？？？？？", plain = "??????????";
    // The table here is a single text, copied before the local that the reference points to ends.
    return std::string(inCurrentLanguage(wide, wide, wide, plain));
}

}  // namespace quorvane
