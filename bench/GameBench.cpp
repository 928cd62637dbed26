#include <benchmark/benchmark.h>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/StoreKeys.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

/// The catch-up calls it up to 27,000 times in one frame, so it should stay under 200 ns.
void addCoinWithNothingNewToStore(benchmark::State& state) {
    const test::Stage stage;
    Game& game = Game::getInstance();
    game.loadSavedGame();
    game.addCoin(100'000'000'000'000);
    for ([[maybe_unused]] auto step : state) game.addCoin(1);
}
BENCHMARK(addCoinWithNothingNewToStore);

/// What the battle and the main scene do with a few keys every frame.
void loadAndSaveAnUnchangedValue(benchmark::State& state) {
    const test::Stage stage;
    Game::getInstance().loadSavedGame();
    Game::getInstance().saveData();
    auto& data = DataManager::getInstance();
    for ([[maybe_unused]] auto step : state)
        data.saveData(keys::kCasinoSummons, data.loadData(keys::kCasinoSummons, 1));
}
BENCHMARK(loadAndSaveAnUnchangedValue);

}  // namespace
}  // namespace quorvane
