#pragma once

#include <jni.h>

#include <string>

namespace test {

/// A real JVM that checks every JNI call and has loaded the game's library. A process can only ever have one.
/// Whatever the checker complains of fails the test.
class EmbeddedJvm {
public:
    /// `version` names a folder under java/; any other name leaves the phone's class missing.
    explicit EmbeddedJvm(const std::string& version);
    ~EmbeddedJvm();

    /// The JNI local references that are alive, on all threads.
    int localReferenceCount() const;

private:
    void loadLibrary();

    JavaVM* machine_ = nullptr;
    JNIEnv* env_ = nullptr;
};

}  // namespace test
