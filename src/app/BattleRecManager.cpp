/*
 * Keeps one record per boss type, at index type - 1, and stores them all as one text of
 * id:time:cleared entries between commas. Loading feeds the beaten entries through addRec, which
 * checks the id. Recording a kill changes memory only, until saveData is called.
 */
#include "app/BattleRecManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "app/StoreKeys.h"

namespace quorvane {

BattleRecManager& BattleRecManager::getInstance() {
    static BattleRecManager instance;
    return instance;
}

void BattleRecManager::init() {
    for (int index = 0; index < kBossTypeCount; ++index) records_[index] = {.bossId = index + 1};
    loadData();
}

void BattleRecManager::loadData() {
    for (const std::string& entry : Game::split(DataManager::getInstance().loadData(keys::kBattleRecords, ""), ",")) {
        const auto fields = Game::split(entry, ":");
        // Empty text splits into one piece with too few fields, and unbeaten entries are skipped
        // too, so both leave the records as they are.
        const bool cleared = fields.size() >= 3 && numbers::toInt(fields[2]) != 0;
        if (cleared) addRec(numbers::toInt(fields[0]), numbers::toInt64(fields[1]));
    }
}

void BattleRecManager::saveData() const {
    std::string text;
    for (const BattleRec& record : records_) {
        if (!text.empty()) text += ',';
        text += fmt::format("{}:{}:{:d}", record.bossId, record.killTime, record.cleared);
    }
    DataManager::getInstance().saveData(keys::kBattleRecords, text);
}

void BattleRecManager::addRec(int bossId, std::int64_t time) {
    // The values go in the struct's order, time before id, and a later kill replaces the earlier
    // time.
    if (bossId >= 1 && bossId <= kBossTypeCount) records_[bossId - 1] = {time, bossId, true};
}

const BattleRec* BattleRecManager::getRecByID(int index) const {
    return index >= 0 && index < kBossTypeCount ? &records_[index] : nullptr;
}

bool BattleRecManager::isClearRareBoss() const {
    constexpr int kFirstRareBoss = 11, kRareBossCount = 4;
    // Covers types 11 to 14, at indexes 10 to 13; type 15 is left out.
    return std::ranges::all_of(std::span(records_).subspan(kFirstRareBoss - 1, kRareBossCount), &BattleRec::cleared);
}

int BattleRecManager::getNumRec() const {
    return static_cast<int>(std::ranges::count_if(records_, &BattleRec::cleared));
}

}  // namespace quorvane
