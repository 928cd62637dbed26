/*
 * Hands out decoded effects, decoding each on demand or ahead of time on its own thread. Both ways
 * meet in `get`, which holds `decoding()` during the decode and `mutex_` only for brief looks at
 * the map. Keep to that order of locks, or two threads can deadlock.
 */
#include "engine/audio/sdl/EffectCache.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

// `thread_` is the last member, so it starts when the others exist and is stopped and joined
// before they go.
EffectCache::EffectCache() : thread_([this](const std::stop_token& stop) { run(stop); }) {}

std::mutex& EffectCache::decoding() {
    static std::mutex mutex;
    return mutex;
}

std::optional<EffectCache::Chunk> EffectCache::cached(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    const auto found = chunks_.find(file);
    return found != chunks_.end() ? std::optional(found->second) : std::nullopt;
}

EffectCache::Chunk EffectCache::get(const std::string& file) {
    if (auto chunk = cached(file)) return *chunk;
    const std::scoped_lock decoder(decoding());
    if (auto chunk = cached(file)) return *chunk;  // the other thread decoded it while this one waited
    // A broken file is stored as null, so it is not tried again until erased.
    Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    const std::scoped_lock lock(mutex_);
    return chunks_.try_emplace(file, std::move(chunk)).first->second;
}

void EffectCache::preload(std::string file, std::function<void(bool)> done) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back({std::move(file), std::move(done)});
    ordered_.notify_one();
}

void EffectCache::erase(const std::string& file) {
    const std::scoped_lock lock(mutex_);
    // A voice that still plays the chunk holds a share of it.
    chunks_.erase(file);
}

void EffectCache::clear() {
    const std::scoped_lock lock(mutex_);
    chunks_.clear();
}

void EffectCache::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        // A request to stop ends the wait; orders still queued may then be dropped without calling
        // `done`.
        if (!ordered_.wait(lock, stop, [this] { return !orders_.empty(); })) break;
        const Order order = std::move(orders_.front());
        orders_.pop_front();
        // `get` locks `mutex_` itself.
        lock.unlock();

        const bool loaded = get(order.file) != nullptr;
        if (order.done) order.done(loaded);
    }
    SDL_TLSCleanup();  // SDL keeps a last error for every thread, and frees it only for those that it started
}

}  // namespace engine
