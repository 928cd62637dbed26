#pragma once

#include <tuple>

#include "bridge/CommonFunction.h"
#include "engine/java/Call.h"

namespace quorvane {

template <class T>
auto spread(const T& argument) {
    return std::tie(argument);
}

inline auto spread(const AdLayout& ad) {
    return std::tie(ad.x, ad.y, ad.width, ad.height, ad.screenWidth, ad.screenHeight, ad.frameWidth, ad.frameHeight);
}

/// Calls a method of the platform's class, with the signature that the C++ types spell.
template <class Result = void, class... Args>
auto forward(const char* method, const Args&... args) {
    const auto object = CommonFunction::getInstance().getJavaInstance();
    return std::apply([&](const auto&... values) { return engine::java::call<Result>(object, method, values...); },
                      std::tuple_cat(spread(args)...));
}

}  // namespace quorvane
