/*
 * Converts text in both directions by passing byte arrays through Java's String class with a named
 * charset. Only that charset's name, plain ASCII, goes through JNI's own string conversion. A
 * failed conversion clears its exception and gives a null reference or an empty text.
 */
#include "engine/java/JniValues.h"

namespace engine::java {
namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kCharset = "UTF-8";

}  // namespace

bool clearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck();
    if (pending) env.ExceptionClear();
    return pending;
}

Local<jstring> toJavaString(JNIEnv& env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const auto bytes = own(env, env.NewByteArray(size));
    // Without the array there is nothing to copy into, and the calls below may not run with an
    // exception pending.
    if (clearException(env)) return nullptr;
    env.SetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<const jbyte*>(text.data()));

    const auto type = own(env, env.FindClass(kStringClass));
    const auto charset = own(env, env.NewStringUTF(kCharset));
    // Selects the String constructor that takes bytes and a charset name.
    jmethodID decode = env.GetMethodID(type.get(), "<init>", "([BLjava/lang/String;)V");
    auto string = own(env, static_cast<jstring>(env.NewObject(type.get(), decode, bytes.get(), charset.get())));
    clearException(env);
    return string;
}

std::string toText(JNIEnv& env, jstring string) {
    if (!string) return {};
    const auto type = own(env, env.FindClass(kStringClass));
    const auto charset = own(env, env.NewStringUTF(kCharset));
    jmethodID encode = env.GetMethodID(type.get(), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = own(env, static_cast<jbyteArray>(env.CallObjectMethod(string, encode, charset.get())));
    // After an exception the array is null, and asking for its length would be invalid.
    if (clearException(env)) return {};

    const jsize size = env.GetArrayLength(bytes.get());
    // The size counts encoded bytes, not characters: "é" takes two.
    std::string text(static_cast<std::size_t>(size), '\0');
    env.GetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

}  // namespace engine::java
