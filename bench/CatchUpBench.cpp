#include <benchmark/benchmark.h>

#include "scenes/main/CatchUpRules.h"

namespace quorvane {
namespace {

/// The dearest case: the longest morale window, against a boss that outlasts the whole absence.
void catchUp(benchmark::State& state) {
    catchup::Battle battle{
        .power = 2'000'000, .morale = 150, .bossHp = 900'000'000, .bossMaxHp = 900'000'000, .bossRecovery = 60'000'000};
    for ([[maybe_unused]] auto pass : state) {
        benchmark::DoNotOptimize(battle);
        benchmark::DoNotOptimize(catchup::fight(battle, state.range(0) * 3600));
    }
}
BENCHMARK(catchUp)->ArgName("hours")->Arg(8)->Arg(365 * 24)->Arg(100 * 365 * 24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvane
