#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>

namespace engine::java {

struct ReleaseLocal {
    JNIEnv* env;
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

/// Owns a local reference. A native thread never returns to Java, so nothing else would release it.
template <class Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, ReleaseLocal>;

template <class Reference>
Local<Reference> own(JNIEnv& env, Reference reference) {
    return Local<Reference>(reference, {&env});
}

/// Clears a pending exception, and tells whether there was one.
bool clearException(JNIEnv& env);

/// Both use standard UTF-8. JNI's own conversions do not: they garble whatever lies beyond U+FFFF.
Local<jstring> toJavaString(JNIEnv& env, const std::string& text);
/// A null string is the empty text.
std::string toText(JNIEnv& env, jstring string);

}  // namespace engine::java
