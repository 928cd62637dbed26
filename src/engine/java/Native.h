/*
 * Turns a C++ function, given as a template argument, into a Native record with two entry points.
 * One takes JNI's parameters and converts them, the other unpacks a span of values; both end in
 * the same function. The signature is derived from the function's parameter types, so it agrees
 * with the entry points.
 */
#pragma once

#include <jni.h>

#include <type_traits>
#include <utility>

#include "engine/java/JniValues.h"
#include "engine/java/Platform.h"
#include "engine/java/Signature.h"

namespace engine::java {
namespace detail {

// Left undefined in general, so a parameter type without a specialisation does not compile.
template <class T>
struct Parameter;

template <>
struct Parameter<bool> {
    using Jni = jboolean;
    static bool read(JNIEnv&, jboolean value) { return value != JNI_FALSE; }
};

template <>
struct Parameter<std::string> {
    using Jni = jstring;
    static std::string read(JNIEnv& env, jstring value) { return toText(env, value); }
};

template <auto Function, class... Args>
struct Entries {
    static void JNICALL fromJava([[maybe_unused]] JNIEnv* env, jobject, typename Parameter<Args>::Jni... args) {
        Function(Parameter<Args>::read(*env, args)...);
    }

    static void fromValues(Arguments arguments) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            // The caller must pass a value for every parameter. One of another type makes std::get
            // throw.
            Function(std::get<Args>(arguments[I])...);
        }
        (std::index_sequence_for<Args...>{});
    }
};

// The unnamed pointer serves only to deduce the parameter types. Decaying them turns const
// std::string& into std::string, the form that has a type code.
template <auto Function, class... Args>
Native describe(const char* name, void (*)(Args...)) {
    using Entry = Entries<Function, std::decay_t<Args>...>;
    return {{name, kSignature<void, std::decay_t<Args>...>.data()},
            reinterpret_cast<void*>(&Entry::fromJava),
            &Entry::fromValues};
}

}  // namespace detail

/// Offers a plain function of texts and flags as the native method `name`.
template <auto Function>
Native native(const char* name) {
    return detail::describe<Function>(name, Function);
}

}  // namespace engine::java
