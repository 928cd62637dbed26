#pragma once

#include <atomic>

#include "engine/base/Scheduler.h"

namespace quorvane {

/// From any thread: tells whoever is in the slot once the main thread gets to it, with copies of the arguments.
template <class Listener, class Event, class... Args>
void postToListener(const std::atomic<Listener*>& slot, Event event, const Args&... args) {
    engine::Scheduler::getInstance().post([&slot, event, args...] {
        if (Listener* listener = slot) (listener->*event)(args...);
    });
}

/// The same, but an event that nobody is waiting for now is dropped.
template <class Listener, class Event, class... Args>
void postIfListening(const std::atomic<Listener*>& slot, Event event, const Args&... args) {
    if (slot) postToListener(slot, event, args...);
}

}  // namespace quorvane
