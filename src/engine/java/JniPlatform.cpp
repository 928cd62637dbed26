/*
 * Carries calls between C++ values and Java methods over JNI. Loading the library installs the
 * platform, which then finds the calling thread's environment, looks up classes and hands out
 * objects bound to that thread. A call turns its arguments into JNI's form, picks the JNI function
 * by the result code in the signature and turns the answer back. Exceptions are cleared before
 * control returns to the caller, because few JNI functions may be used while one is pending.
 */
#include "engine/java/JniPlatform.h"

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/java/JniValues.h"

namespace engine::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Lives as long as a thread that we attached.
struct Attachment {
    JavaVM& machine;
    ~Attachment() { machine.DetachCurrentThread(); }
};

/// Arguments in JNI's form, with the strings that were made for them.
class JniArguments {
public:
    // The values hold bare references to strings owned by this object, so it must outlive the call
    // that uses them.
    JniArguments(JNIEnv& env, Arguments arguments) : env_(env) {
        for (const Value& argument : arguments)
            values_.push_back(std::visit([this](const auto& value) { return this->convert(value); }, argument));
    }

    const jvalue* data() const { return values_.data(); }

private:
    static jvalue convert(std::monostate) { return {.l = nullptr}; }
    static jvalue convert(bool value) { return {.z = value}; }
    static jvalue convert(std::int32_t value) { return {.i = value}; }
    static jvalue convert(std::int64_t value) { return {.j = value}; }
    static jvalue convert(float value) { return {.f = value}; }
    // The owner may move when the vector grows, but the reference taken from it stays the same.
    jvalue convert(const std::string& value) { return {.l = strings_.emplace_back(toJavaString(env_, value)).get()}; }

    JNIEnv& env_;
    std::vector<Local<jstring>> strings_;
    std::vector<jvalue> values_;
};

// Keeps the environment and local references of the thread that made it, and JNI allows neither to
// be used on another thread.
class JniObject final : public Object {
public:
    JniObject(JNIEnv& env, Local<jclass> type, Local<jobject> object)
        : env_(env), type_(std::move(type)), object_(std::move(object)) {}

    Value call(Method method, Arguments arguments) override {
        jmethodID id = env_.GetMethodID(type_.get(), method.name, method.signature);
        // A method that is not found leaves an exception pending, and the null id must not reach a
        // call.
        if (clearException(env_)) return {};

        const std::string_view signature = method.signature;
        // The result code follows the closing bracket: "(IF)Z" gives 'Z'. The temporary arguments,
        // and with them their strings, live until invoke has returned.
        Value result = invoke(id, signature[signature.find(')') + 1], JniArguments(env_, arguments).data());
        if (!clearException(env_)) return result;
        log::warning("The Java method {} threw an exception", method.name);
        return {};
    }

private:
    Value invoke(jmethodID id, char resultCode, const jvalue* arguments) {
        switch (resultCode) {
            case 'Z': return env_.CallBooleanMethodA(object_.get(), id, arguments) != JNI_FALSE;
            case 'I': return std::int32_t{env_.CallIntMethodA(object_.get(), id, arguments)};
            case 'J': return std::int64_t{env_.CallLongMethodA(object_.get(), id, arguments)};
            case 'F': return env_.CallFloatMethodA(object_.get(), id, arguments);
            // String is the one object type that has a type code in Signature.h, so an 'L' is read
            // as text.
            case 'L': return invokeForText(id, arguments);
            default: env_.CallVoidMethodA(object_.get(), id, arguments); return {};
        }
    }

    Value invokeForText(jmethodID id, const jvalue* arguments) {
        const auto string = own(env_, static_cast<jstring>(env_.CallObjectMethodA(object_.get(), id, arguments)));
        // Converting the text needs further JNI calls, which a pending exception forbids. It is
        // left pending for call to clear and log.
        return env_.ExceptionCheck() ? Value() : toText(env_, string.get());
    }

    JNIEnv& env_;
    Local<jclass> type_;
    Local<jobject> object_;
};

// Null when there is no environment or no such class; the exception from a failed lookup is
// cleared here.
Local<jclass> findClass(JNIEnv* env, const char* classPath) {
    if (!env) return nullptr;
    auto type = own(*env, env->FindClass(classPath));
    clearException(*env);
    return type;
}

}  // namespace

JNIEnv* JniPlatform::environment() const {
    void* env = nullptr;
    if (machine_.GetEnv(&env, kJniVersion) == JNI_EDETACHED && machine_.AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Reached only when this function attached the thread itself. The thread-local object
        // detaches it at thread exit, while threads that Java already knows are left attached.
        thread_local const Attachment attachment{machine_};
    }
    return static_cast<JNIEnv*>(env);
}

std::shared_ptr<Object> JniPlatform::instanceOf(const char* classPath) {
    JNIEnv* env = environment();
    auto type = findClass(env, classPath);
    if (!type) return nullptr;

    // The method must be declared to return its own class: for "a/B" the signature is "()La/B;".
    jmethodID getter = env->GetStaticMethodID(type.get(), "getInstance", fmt::format("()L{};", classPath).c_str());
    if (clearException(*env)) return nullptr;
    auto object = own(*env, env->CallStaticObjectMethod(type.get(), getter));
    if (clearException(*env) || !object) return nullptr;
    return std::make_shared<JniObject>(*env, std::move(type), std::move(object));
}

bool JniPlatform::registerNatives(const char* classPath, std::span<const Native> natives) {
    JNIEnv* env = environment();
    const auto type = findClass(env, classPath);
    if (!type) return false;

    std::vector<JNINativeMethod> table;
    for (const Native& native : natives)  // jni.h asks for writable texts, but only reads them
        table.push_back(
            {const_cast<char*>(native.method.name), const_cast<char*>(native.method.signature), native.jniEntry});
    const jint status = env->RegisterNatives(type.get(), table.data(), static_cast<jint>(table.size()));
    // The exception is checked first so that it is cleared whatever the status says.
    return !clearException(*env) && status >= 0;
}

}  // namespace engine::java

// The virtual machine calls this on loading the library, and the returned version tells it which
// JNI the library needs.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::java::Platform::install(std::make_unique<engine::java::JniPlatform>(*machine));
    return engine::java::kJniVersion;
}
