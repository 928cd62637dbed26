#pragma once

#include <array>
#include <optional>
#include <type_traits>

#include "engine/java/Platform.h"
#include "engine/java/Signature.h"

namespace engine::java {

/// Calls the method that takes exactly these types. A query answers nothing when the object is null or the call fails.
template <class Result = void, class... Args>
auto call(const std::shared_ptr<Object>& object, const char* name, const Args&... args) {
    const std::array<Value, sizeof...(Args)> arguments{Value(args)...};
    Value answer = object ? object->call({name, kSignature<Result, Args...>.data()}, arguments) : Value();
    if constexpr (!std::is_void_v<Result>) {
        Result* result = std::get_if<Result>(&answer);
        return result ? std::optional(std::move(*result)) : std::nullopt;
    }
}

}  // namespace engine::java
