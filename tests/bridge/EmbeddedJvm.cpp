/*
 * Starts a JVM inside the test process, loads the game's library into it and turns JNI misuse into
 * test failures. The constructor routes the JVM's messages through a hook that sets a shared flag,
 * and the destructor reads that flag. References are counted by walking the heap roots through
 * JVMTI. The sanitizer functions have no caller here because the sanitizer runtimes find them by
 * name.
 */
#include "EmbeddedJvm.h"

#include <gtest/gtest.h>
#include <jvmti.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/java/JniValues.h"

// The JVM is not built with the sanitizers, never frees what it took, and uses SIGSEGV for its own ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

extern "C" const char* __asan_default_options() {
    return "handle_segv=0";
}

extern "C" const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1:handle_segv=0";
}

namespace test {

using engine::java::own;

namespace {

// Global because the hook receives no pointer of ours, and atomic because the JVM may print from
// any thread.
std::atomic<bool> complained = false;

jint JNICALL hearComplaint(FILE* stream, const char* format, va_list arguments) {
    complained = true;
    return std::vfprintf(stream, format, arguments);
}

// Returning 0 tells JVMTI not to follow the object any further, so the walk stops at the roots,
// where the local references are.
jint JNICALL countLocalReference(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                 jlong*, jlong*, jint, void* count) {
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<std::atomic<int>*>(count);
    return 0;
}

}  // namespace

EmbeddedJvm::EmbeddedJvm(const std::string& version) {
    // The hook option must stay first, since `options.front()` receives the function pointer. The
    // options point into these strings, which therefore have to outlive the creation of the JVM.
    std::string texts[] = {"vfprintf",
                           "-Xcheck:jni",
                           "-Xint",
                           "-Xmx64m",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData",
                           "-Djava.class.path=" QUORVANE_JAVA_CLASSES "/" + version};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    options.front().extraInfo = reinterpret_cast<void*>(&hearComplaint);

    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine_, &env, &arguments) != JNI_OK)
        throw std::runtime_error("No JVM: run each test in a process of its own, as CTest does");
    // This pointer is valid only on the thread that created the JVM, so the object must also be
    // destroyed on that thread.
    env_ = static_cast<JNIEnv*>(env);
    // Anything printed during the start does not count as a complaint.
    complained = false;
    loadLibrary();
}

EmbeddedJvm::~EmbeddedJvm() {
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_FALSE(complained) << "The JVM reported a misuse of JNI";
}

void EmbeddedJvm::loadLibrary() {
    const auto system = own(*env_, env_->FindClass("java/lang/System"));
    const auto path = engine::java::toJavaString(*env_, QUORVANE_LIBRARY);
    env_->CallStaticVoidMethod(system.get(), env_->GetStaticMethodID(system.get(), "load", "(Ljava/lang/String;)V"),
                               path.get());
    if (engine::java::clearException(*env_)) throw std::runtime_error("The JVM could not load the library");
}

int EmbeddedJvm::localReferenceCount() const {
    void* tools = nullptr;
    machine_->GetEnv(&tools, JVMTI_VERSION_1_2);
    jvmtiEnv& inspector = *static_cast<jvmtiEnv*>(tools);
    jvmtiCapabilities capabilities{};
    // FollowReferences is refused without this capability.
    capabilities.can_tag_objects = 1;
    inspector.AddCapabilities(&capabilities);

    // countLocalReference casts its untyped pointer back to exactly this type, so the two must
    // change together.
    std::atomic<int> count = 0;
    const jvmtiHeapCallbacks callbacks{.heap_reference_callback = countLocalReference};
    // Without a starting object the walk begins at the heap roots, which include the local
    // references of all threads.
    EXPECT_EQ(inspector.FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
    return count;
}

}  // namespace test
