/*
 * Hands each line to the sink, or to standard error without one, under one mutex.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

constinit std::mutex mutex;
Sink currentSink;

}  // namespace

void write(Level level, std::string_view line) {
    // Stays held while the sink runs, so a sink must not log or call `setSink` itself.
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(level, line);
    } else if (level != Level::debug) {
        std::fprintf(stderr, "quorvane: %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace engine::log
