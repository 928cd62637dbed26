/*
 * Sets up the one shared `Game` from the screen's measurements and keeps its coin balance. The
 * constructor runs at the first `getInstance`, so the `Director` must know its frame and safe area
 * by then. `addCoin` changes the balance in memory and stores only the marks it passes; storing
 * the balance is left to the caller.
 */
#include "app/Game.h"

#include "app/AchManager.h"
#include "app/DataManager.h"
#include "app/ScreenRules.h"
#include "app/StoreKeys.h"
#include "bridge/CommonFunction.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Director.h"

namespace quorvane {

using namespace engine;

namespace {

/// A balance that is marked, once, when it is passed.
struct CoinMark {
    std::int64_t tenths;
    // A pointer to a member, so the constant table needs no `Game` object; `addCoin` applies it to
    // its own.
    bool Game::*shown;
    std::string_view key;
};

constexpr CoinMark kCoinMarks[] = {
    {1'000'000LL * kTenths, &Game::coinMillionShown, keys::kCoinMillionShown},
    {1'000'000'000LL * kTenths, &Game::coinBillionShown, keys::kCoinBillionShown},
    {1'000'000'000'000LL * kTenths, &Game::coinRezirodiShown, keys::kCoinRezirodiShown},
};

constexpr float kTallScreenRatio = 16.0f / 9.0f;

}  // namespace

Game& Game::getInstance() {
    static Game instance;
    return instance;
}

Game::Game() {
    const auto& director = Director::getInstance();
    SCREEN_GL_SIZE = director.getFrameSize();
    const ScreenMetrics screen = measureScreen(SCREEN_GL_SIZE, {director.getVisibleOrigin(), director.getVisibleSize()},
                                               director.getSafeAreaRect());
    SCREEN_SIZE = screen.size;
    SCREEN_CENTER = screen.center;
    SCREEN_BASE_SIZE = screen.baseSize;
    SCREEN_SAFE_LEFT = screen.safeBand.left();
    SCREEN_SAFE_RIGHT = screen.safeBand.right();
    SCREEN_SAFE_BOTTOM = screen.safeBand.bottom();
    SCREEN_SAFE_TOP = screen.safeBand.top();
    SCREEN_SAFE_WIDTH = screen.safeBand.size.width;
    SCREEN_SAFE_HEIGHT = screen.safeBand.size.height;
    screenType = screen.isShort ? 1 : 0;
    screenOrientation = screen.landscape ? 1 : 0;

    // The division drops the last digit of the clock: readings of 1000 and 1009 both give the seed
    // 300.
    rng::seed(3 * (static_cast<std::uint32_t>(wallclock::now()) / 10));
    CommonFunction::getInstance().setCommonCallback(nullptr);
}

bool Game::checkScreenSize() const {
    // A screen of 1080 by 2160 gives 2.0 and passes, while 1080 by 1440 gives 1.33 and does not.
    return SCREEN_SIZE.height / SCREEN_SIZE.width >= kTallScreenRatio;
}

std::vector<int> Game::fightingFloors() const {
    std::vector<int> floors;
    // Starts at 1 because category 0 is the summon, not a floor.
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (jobLevel[floor] >= 1 && !categoryDisabled[floor]) floors.push_back(floor);
    }
    return floors;
}

void Game::addCoin(std::int64_t amount) {
    coins = saturatingAdd(coins, amount);
    totalCoins = saturatingAdd(totalCoins, amount);
    for (const CoinMark& mark : kCoinMarks) {
        // Goes on to the next mark instead of stopping, so one large gain can pass several.
        if (coins <= mark.tenths || this->*mark.shown) continue;
        this->*mark.shown = true;
        DataManager::getInstance().saveData(mark.key, true);
    }
    AchManager::getInstance().unlockTiers(achievement::kCoins, coins);
}

}  // namespace quorvane
