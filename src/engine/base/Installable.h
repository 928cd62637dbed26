#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A service that the host supplies. Until it does, a plain `Service` stands in, whose operations do nothing.
template <class Service>
class Installable {
public:
    virtual ~Installable() = default;

    static Service& getInstance() { return *slot(); }
    /// Call before the game starts: other threads use the instance without a lock.
    static void install(std::unique_ptr<Service> service) { slot() = std::move(service); }

private:
    static std::unique_ptr<Service>& slot() {
        static auto service = std::make_unique<Service>();
        return service;
    }
};

}  // namespace engine
