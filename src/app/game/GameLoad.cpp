#include <fmt/chrono.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/AchManager.h"
#include "app/BattleRecManager.h"
#include "app/DataManager.h"
#include "app/Game.h"
#include "app/NumberText.h"
#include "app/StoreKeys.h"
#include "app/Tutorial.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace quorvane {

using namespace engine;

namespace {

// Far beyond what play can reach, yet safe to count on from and to loop up to.
constexpr int kMaxLevel = 100'000;
constexpr int kMaxCount = 1'000'000'000;

DataManager& store() {
    return DataManager::getInstance();
}

template <class T>
T keepInRange(std::string_view key, std::optional<T> value, T lowest, T highest) {
    const T sound = std::clamp(value.value_or(lowest), lowest, highest);
    if (value != sound) log::warning("The saved value of {} is damaged; using {}", key, sound);
    return sound;
}

int loadInt(std::string_view key, int defaultValue, int lowest, int highest) {
    return keepInRange<int>(key, store().loadData(key, defaultValue), lowest, highest);
}

std::int64_t loadAmount(std::string_view key) {
    const std::string text = store().loadData(key, "0");
    const std::int64_t amount = numbers::toInt64(text);
    const bool readable = amount != 0 || numbers::parseInt64(text);
    return keepInRange<std::int64_t>(key, readable ? std::optional(amount) : std::nullopt, 0,
                                     std::numeric_limits<std::int64_t>::max());
}

/// Pieces that the list lacks are 0.
template <std::size_t Count>
std::array<int, Count> loadList(std::string_view key) {
    const auto pieces = Game::split(store().loadData(key, ""), ",");
    std::array<int, Count> values{};
    for (std::size_t i = 0; i < std::min(Count, pieces.size()); ++i) values[i] = numbers::toInt(pieces[i]);
    return values;
}

/// An absent value is sound, and an unreadable one is not.
bool isSound(std::string_view key, int lowest, int highest) {
    const int value = store().loadData(key, lowest);
    return value >= lowest && value <= highest;
}

std::optional<int> loadStage(std::string_view key, int highest) {
    if (isSound(key, 1, highest)) return store().loadData(key, 1);
    log::warning("The saved value of {} is damaged", key);
    return std::nullopt;
}

/// Every kill opens a floor, so each of these two can stand in for the other.
void loadProgress(Game& game) {
    const auto floors = loadStage(keys::kEnabledFloors, kFloorCount);
    game.bossLevel = loadStage(keys::kBossLevel, kMaxLevel).value_or(floors.value_or(1));
    game.enabledFloors = floors.value_or(std::min(game.bossLevel, kFloorCount));
}

/// Floor 1 as the lessons leave it: hired on from the hiring lesson, and damaged from the fireball that cannot be
/// stopped until the repair. Without a soldier there, or with its damage at the wrong time, no fireball could come.
bool lessonFloorFits(int status) {
    using namespace tutorial;
    const bool hired = store().loadData(keys::jobLevel(kLessonFloor), 0) >= 1;
    const bool damaged = store().loadData(keys::categoryDisabled(kLessonFloor), false);
    return (hired || status < kHired) && damaged == (status == kFloorHit || status == kFirstRepair);
}

/// Each lesson needs the tower just as the one before left it, or never lets the player go.
void endTutorialIfDamaged(const Game& game) {
    const int status = store().loadData(keys::kTutorialStatus, 0);
    const bool canStartOver = game.bossLevel == 1;
    const bool towerIsSound = isSound(keys::kBossLevel, 1, kMaxLevel) && isSound(keys::jobLevel(1), 0, kMaxLevel) &&
                              isSound(keys::categoryDisabled(1), 0, 1) && lessonFloorFits(status);
    if (status >= kTutorialFinished || (towerIsSound && (status >= 0 || canStartOver))) return;
    log::warning("The saved game is too damaged for the tutorial; using {} for {}", kTutorialFinished,
                 keys::kTutorialStatus);
    store().saveData(keys::kTutorialStatus, kTutorialFinished);
}

void loadTower(Game& game) {
    for (int category = 0; category < kCategoryCount; ++category) {
        game.jobLevel[category] = loadInt(keys::jobLevel(category), 0, 0, category == 0 ? kMaxSummonLevel : kMaxLevel);
        game.categoryDisabled[category] = store().loadData(keys::categoryDisabled(category), false);
    }
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        for (int item = 0; item < kItemsPerFloor; ++item) {
            game.itemUnlocked[Game::itemIndex(floor, item)] = store().loadData(keys::itemUnlocked(floor, item), false);
        }
        const std::int64_t cost = store().loadCounter(keys::repairCost(floor));
        game.repairCost[floor] = cost < 0 ? 1 : cost;
    }
    game.defenseLevel = loadInt(keys::kDefenseLevel, 0, 0, kMaxDefenseLevel);
    game.footerHeightIndex = 1;
}

void loadEconomy(Game& game) {
    game.battlePower = loadAmount(keys::kBattlePower);
    game.coins = loadAmount(keys::kCoins);
    game.totalCoins = loadAmount(keys::kTotalCoins);
    game.morale = loadInt(keys::kMorale, kStartingMorale, kMinMorale, kMaxMorale);
    game.coinMillionShown = store().loadData(keys::kCoinMillionShown, false);
    game.coinBillionShown = store().loadData(keys::kCoinBillionShown, false);
    game.coinRezirodiShown = store().loadData(keys::kCoinRezirodiShown, false);
}

void loadCountersAndTimers(Game& game) {
    constexpr int kStartingSpecialUnits = 10;
    game.battleCasualties = loadAmount(keys::kCasualties);
    game.battleSummons = loadAmount(keys::kSummons);
    game.casinoCooldown = Game::loadCooldown(keys::kCasinoCooldown, kCasinoCooldownSeconds);
    game.specialUnits = loadInt(keys::kSpecialUnits, kStartingSpecialUnits, 0, kMaxSpecialUnits);
    game.specialUnitTimer = loadInt(keys::kSpecialUnitTimer, kSpecialUnitSeconds, 0, kSpecialUnitSeconds);
    game.offlineCatchUpDone = store().loadData(keys::kCatchUpDone, true);
}

void recordLaunch(Game& game) {
    game.firstStart = store().loadData(keys::kFirstStart, true);
    store().saveData(keys::kFirstStart, false);

    const std::int64_t now = wallclock::now();
    game.firstStartTime = store().loadCounter(keys::kFirstStartTime, now);
    if (game.firstStartTime == now) {
        store().saveData(keys::kFirstStartTime, now);
        store().saveData(keys::kFirstStartText, fmt::format("{:%Y/%m/%d   %H:%M}", wallclock::localTime(now)));
    }

    game.launchCount = loadInt(keys::kLaunchCount, 0, 0, kMaxCount) + 1;
    store().saveData(keys::kLaunchCount, game.launchCount);
}

}  // namespace

void Game::loadSavedGame() {
    loadProgress(*this);
    endTutorialIfDamaged(*this);
    loadData();
    BattleRecManager::getInstance().init();
    AchManager::getInstance().init();
    loadTower(*this);
    loadEconomy(*this);
    loadCountersAndTimers(*this);
    recordLaunch(*this);
}

void Game::loadData() {
    // Pipa's pages are not stored, and a return from the background must not turn them back.
    tutorialStatus = std::max(tutorialStatus, loadInt(keys::kTutorialStatus, 0, 0, kLastTutorialStatus));
    trueEndingSeen = store().loadData(keys::kTrueEnding, false);
    // A return from the background in the middle of a crystal summon finds its price still on the disk.
    crystals = std::max(loadInt(keys::kCrystals, 0, 0, kMaxCount) - crystalsOnTheirWay(), 0);
    if (!isTutorialFinished()) return;

    offlineCatchUpDone = false;
    const auto [year, day] = loadList<2>(keys::kDailyDate);
    dailyRewardYear = year;
    dailyRewardYday = day;
    // A login day after today would hold the next bonus back until then; it counts as today instead.
    const std::tm today = wallclock::localNow();
    if (std::pair(year, day) > std::pair(today.tm_year, today.tm_yday)) SaveDailyDate();
    dailyRewardState = loadList<kDailyRewardDays>(keys::kDailyRewards);
    // Likewise a share after now, which would keep the screenshot bonus away for longer than its hour.
    lastShareTime = keepInRange<std::int64_t>(keys::kShareTime, loadAmount(keys::kShareTime), 0, wallclock::now());
}

float Game::loadCooldown(std::string_view key, float fullLength) {
    // What cannot be read, NaN and the infinities among it, reads as 0: run out.
    return keepInRange<float>(key, store().loadData(key, 0.0f), std::numeric_limits<float>::lowest(), fullLength);
}

}  // namespace quorvane
