/*
 * Collects the reported names in a sorted set under a mutex.
 */
#include "engine/base/Missing.h"

#include <mutex>
#include <set>

#include "engine/base/Log.h"

namespace engine::missing {
namespace {

constinit std::mutex mutex;
std::set<std::string, std::less<>> reported;

}  // namespace

void report(std::string_view kind, std::string_view name) {
    const std::scoped_lock lock(mutex);
    // The name alone decides: reported again under another kind, it is not logged a second time.
    if (reported.emplace(name).second) log::warning("missing or broken {}: {}", kind, name);
}

std::vector<std::string> names() {
    const std::scoped_lock lock(mutex);
    return {reported.begin(), reported.end()};
}

}  // namespace engine::missing
