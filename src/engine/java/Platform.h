#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "engine/base/Installable.h"

namespace engine::java {

/// An argument or a result. Empty stands for the result of a void method, and of a call that failed.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;
using Arguments = std::span<const Value>;

struct Method {
    const char* name;
    const char* signature;  ///< In JNI notation; see Signature.h.
};

/// A function of ours that the platform may call from any thread; see Native.h.
struct Native {
    Method method;
    void* jniEntry;
    void (*call)(Arguments);  ///< The same function, for a platform without a virtual machine.
};

/// An object on the platform's side. Use and drop it on the thread that obtained it.
class Object {
public:
    virtual ~Object() = default;
    /// Empty when the method is missing or throws.
    virtual Value call(Method method, Arguments arguments) = 0;
};

/// The road to the platform's classes: JNI on a phone, plain C++ on the desktop. Any thread.
class Platform : public Installable<Platform> {
public:
    /// What the class's static `getInstance` answers; null when the class or that method is missing.
    virtual std::shared_ptr<Object> instanceOf(const char* /*classPath*/) { return nullptr; }
    /// False when the class is missing or does not declare every one of the natives.
    virtual bool registerNatives(const char* /*classPath*/, std::span<const Native>) { return false; }
};

}  // namespace engine::java
