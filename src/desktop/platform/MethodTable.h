#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/java/Platform.h"
#include "engine/java/Signature.h"

namespace quorvane::desktop {

/// What the phone's Java class is to the bridge: methods by name, and the natives that the game registered.
/// As in Java, a method counts as missing unless its signature is the caller's.
///
///     table.on("isAppInstalled", [](const std::string& package) { return false; });
///     table.callNative("onAdsVideoClosed");
class MethodTable final : public engine::java::Object {
public:
    /// Add every method before the game launches: they are looked up without a lock.
    template <class Handler>
    void on(std::string name, Handler handler) {
        add(std::move(name), std::function(std::move(handler)));
    }

    engine::java::Value call(engine::java::Method method, engine::java::Arguments arguments) override;

    // The natives are registered and called on the main thread.

    void registerNatives(std::span<const engine::java::Native> natives);
    /// Does nothing until the game has registered a native of that name and those types.
    template <class... Args>
    void callNative(const char* name, const Args&... args) const {
        invokeNative({name, engine::java::kSignature<void, Args...>.data()},
                     std::array<engine::java::Value, sizeof...(Args)>{args...});
    }
    /// Sends a named callback; see bridge/CallbackNames.h.
    void answer(const std::string& name, bool yes) const;

private:
    using Body = std::function<engine::java::Value(engine::java::Arguments)>;
    struct Entry {
        std::string_view signature;
        Body body;
    };

    template <class Result, class... Args>
    void add(std::string name, std::function<Result(Args...)> handler) {
        methods_[std::move(name)] = {engine::java::kSignature<Result, std::decay_t<Args>...>.data(),
                                     unpacking(std::move(handler), std::index_sequence_for<Args...>{})};
    }

    template <class Result, class... Args, std::size_t... I>
    static Body unpacking(std::function<Result(Args...)> handler, std::index_sequence<I...>) {
        return [handler = std::move(handler)]([[maybe_unused]] auto arguments) -> engine::java::Value {
            if constexpr (std::is_void_v<Result>) {
                handler(std::get<std::decay_t<Args>>(arguments[I])...);
                return {};
            } else {
                return handler(std::get<std::decay_t<Args>>(arguments[I])...);
            }
        };
    }

    void invokeNative(engine::java::Method method, engine::java::Arguments arguments) const;

    std::map<std::string, Entry, std::less<>> methods_;
    std::map<std::string, engine::java::Native, std::less<>> natives_;
};

/// Makes `table` the platform's class of the bridge, and keeps it alive.
void installMethodTable(std::shared_ptr<MethodTable> table);

}  // namespace quorvane::desktop
