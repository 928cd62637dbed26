#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

/// Decoded effects, and the thread that decodes them before they are needed. Any thread.
class EffectCache {
public:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    EffectCache();

    /// SDL readies its sample converters on first use without a lock, so two sounds decoded at once on two threads
    /// may fail on a file that is fine. Every decode in the process, of an effect or of music, holds this.
    static std::mutex& decoding();

    /// Decodes the file at once if the thread has not got to it yet. Null for a broken one.
    Chunk get(const std::string& file);
    /// `done`, if any, is called on the cache's thread.
    void preload(std::string file, std::function<void(bool)> done);
    void erase(const std::string& file);
    void clear();

private:
    struct Order {
        std::string file;
        std::function<void(bool)> done;
    };

    std::optional<Chunk> cached(const std::string& file);
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::deque<Order> orders_;
    std::unordered_map<std::string, Chunk> chunks_;
    std::jthread thread_;
};

}  // namespace engine
