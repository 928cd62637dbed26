#pragma once

#include <array>
#include <cstdint>

#include "app/Limits.h"

namespace quorvane {

struct BattleRec {
    /// Of the latest kill, in seconds since the epoch.
    std::int64_t killTime = 0;
    int bossId = 0;
    bool cleared = false;
};

/// Remembers for each boss type whether and when it was beaten.
class BattleRecManager {
public:
    static BattleRecManager& getInstance();

    /// Forgets every record and loads the stored ones.
    void init();
    void loadData();
    void saveData() const;

    /// `bossId` is the boss type; any other number is ignored. Does not save.
    void addRec(int bossId, std::int64_t time);
    /// Takes the boss type - 1, despite its name. Null outside the list.
    const BattleRec* getRecByID(int index) const;
    /// Whether all four rare bosses have been beaten.
    bool isClearRareBoss() const;
    /// How many boss types have been beaten.
    int getNumRec() const;

private:
    BattleRecManager() { init(); }

    std::array<BattleRec, kBossTypeCount> records_;
};

}  // namespace quorvane
