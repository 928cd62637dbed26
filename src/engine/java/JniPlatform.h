#pragma once

#include <jni.h>

#include "engine/java/Platform.h"

namespace engine::java {

/// The platform inside a Java virtual machine, installed when one loads the library. It caches nothing, so it works
/// whenever the class is there. A thread that is not Java's is attached at its first call and detached when it ends.
class JniPlatform final : public Platform {
public:
    explicit JniPlatform(JavaVM& machine) : machine_(machine) {}

    std::shared_ptr<Object> instanceOf(const char* classPath) override;
    bool registerNatives(const char* classPath, std::span<const Native> natives) override;

private:
    /// The calling thread's; null when the machine refuses it.
    JNIEnv* environment() const;

    JavaVM& machine_;
};

}  // namespace engine::java
