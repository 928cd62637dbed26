#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/store/Preferences.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMinutes = 10;
constexpr int kKeys = 200;

/// What this process has sent to the disk. It stays 0 when the temporary directory lies in memory.
double bytesWritten() {
    std::ifstream counters("/proc/self/io");
    std::string name;
    double value = 0;
    while (counters >> name >> value)
        if (name == "write_bytes:") return value;
    return 0;
}

void changeKeys(engine::Preferences& store, int count, int frame) {
    for (int i = 0; i < count; ++i)
        store.setString("KEY_NUMBER_" + std::to_string(i * kKeys / count),
                        std::to_string(frame) + std::string(32, 'x'));
}

/// Wear on the disk: 20 keys change every five seconds and 2 every second; with `cooldown`, one more every frame.
void storeWrites(benchmark::State& state, bool cooldown) {
    const test::TempDirectory directory;
    engine::Preferences store;
    if (!store.open(directory.path())) return state.SkipWithError("cannot open the store");
    changeKeys(store, kKeys, 0);
    store.commitNow();

    const double before = bytesWritten();
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ++frame;
        if (frame % (5 * kFramesPerSecond) == kFramesPerSecond / 2) changeKeys(store, 20, frame);
        if (frame % kFramesPerSecond == 0) changeKeys(store, 2, frame);
        if (cooldown) store.setInt("KEY_COOLDOWN", frame);
        store.endFrame(1.0f / kFramesPerSecond);
        store.waitForDueCommits();  // as in real time, where the disk keeps up
    }
    state.counters["MB_per_hour"] = (bytesWritten() - before) / 1e6 * 60 / kMinutes;
}

constexpr int kFrames = kMinutes * 60 * kFramesPerSecond;
BENCHMARK_CAPTURE(storeWrites, ordinary, false)->Iterations(kFrames);
BENCHMARK_CAPTURE(storeWrites, cooldown, true)->Iterations(kFrames);

}  // namespace
