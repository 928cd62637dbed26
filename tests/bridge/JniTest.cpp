/*
 * Runs the bridge against a real JVM whose Java class records each call and gives prepared
 * answers. A call goes from CommonFunction through JNI to that class, and the test then asks for
 * the record with `forward`, which reaches Java methods by name. The other direction has Java call
 * the library's natives, which pass events to the receivers set here. Other tests cover defaults
 * when Java cannot answer, leaked references and the attaching of threads. Each test creates its
 * own EmbeddedJvm, so each needs a process of its own.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include "EmbeddedJvm.h"
#include "bridge/CommonFunction.h"
#include "bridge/Forward.h"

namespace quorvane {
namespace {

// The crown lies outside the 16-bit range: four bytes in UTF-8 but a surrogate pair in Java. A
// conversion that goes through JNI's modified UTF-8 would spoil it.
const std::string kWideText = "勇者👑";

CommonFunction& bridge() {
    return CommonFunction::getInstance();
}

// `value()` throws if the call gave no result, so a broken record cannot pass for an empty one.
std::string lastCall() {
    return forward<std::string>("testLastCall").value();
}

/// Makes arguments that all differ, and notes how Java prints them.
struct Samples {
    // Every bool argument gets this same value, which is why each check is run once with true and
    // once with false.
    bool flag;
    std::vector<std::string> printed;

    template <class T>
    T next() {
        // The number is the argument's position, counted from 1 by what has been printed so far.
        // An AdLayout uses up eight numbers, one for each float.
        const int number = static_cast<int>(printed.size()) + 1;
        if constexpr (std::is_same_v<T, AdLayout>) {
            const auto f = [this] { return next<float>(); };
            return {f(), f(), f(), f(), f(), f(), f(), f()};
        } else {
            // The type picks one of four candidates, so the third argument is -3 as an int, 3.5 as
            // a float and "text 3" as a string. Adding a half keeps the float exact, so C++ and
            // Java print the same digits. An operation with any other argument type does not
            // compile until it is added here.
            const std::tuple all{flag, -number, static_cast<float>(number) + 0.5f, fmt::format("text {}", number)};
            printed.push_back(fmt::to_string(std::get<T>(all)));
            return std::get<T>(all);
        }
    }
};

// Builds a check from an operation's own signature: it prepares Java's answer, calls the operation
// with generated arguments, then compares the result and the recorded call. For
// scheduleNotification with true, the record must read "scheduleNotification[text 1, text 2, -3,
// -4, true, -6]".
template <class Result, class... Args>
std::function<void(bool)> forwardingCheck(std::string name, Result (CommonFunction::*operation)(Args...)) {
    return [name, operation](bool flag) {
        forward("testAnswer", flag, name);
        Samples samples{flag};
        // The braces matter: they make the arguments evaluate from left to right, so `printed` has
        // the same order as the call. Decayed types let the tuple own the strings that the
        // operation takes by reference.
        const std::tuple<CommonFunction&, std::decay_t<Args>...> call{bridge(), samples.next<std::decay_t<Args>>()...};
        // The result type selects the expected answer. The 64-bit one is 2 to the power of 40, so
        // a result squeezed through 32 bits would be noticed.
        if constexpr (std::is_void_v<Result>)
            std::apply(operation, call);
        else
            EXPECT_EQ(std::apply(operation, call), std::get<Result>(std::tuple{flag, -7, std::int64_t{1} << 40, name}))
                << name;
        EXPECT_EQ(lastCall(), fmt::format("{}[{}]", name, fmt::join(samples.printed, ", ")));
    };
}

// One name serves as both the C++ member and the expected Java method, so the two cannot drift
// apart in the table.
#define OP(name) forwardingCheck(#name, &CommonFunction::name)

TEST(Jni, EveryOperationArrivesWithItsArgumentsAndBringsBackTheResult) {
    const test::EmbeddedJvm jvm("complete");
    // clang-format off
    const std::function<void(bool)> checks[] = {
        OP(setAppSession), OP(getAppSession), OP(checkPermissionReadExternal), OP(grantPermissionReadExternal),
        OP(checkExpansionFiles), OP(downloadExpansionFiles), OP(getPackageName), OP(getPackageVersion),
        OP(getOSVersion), OP(getModelName), OP(getMemorySize), OP(getADID), OP(getCountryCode), OP(getCurrentTime),
        OP(isAppInstalled), OP(isTablet), OP(initLoadingIndicator), OP(showLoadingIndicator),
        OP(hideLoadingIndicator), OP(isGoogleApiAvailable), OP(isChinaRelease), OP(initNetworkTools),
        OP(checkNetworkConnection), OP(checkNotificationPermission), OP(registerNotification),
        OP(unregisterNotification), OP(scheduleNotification), OP(isNotificationScheduled),
        OP(getScheduledNotifications), OP(cancelNotification), OP(cancelAllNotifications), OP(setDeepLinkSource),
        OP(setDeepLinkCampaign), OP(initGameShare), OP(setGameShareInfo), OP(showGameShare), OP(showGameShareMail),
        OP(initUserConsent), OP(setUserConsent), OP(showUserConsentDialog), OP(showAlert), OP(logEvent),
        OP(logAchieveLevelEvent), OP(getSavedDataJsonString), OP(showAdMobTestSuite), OP(initAdfurikun),
        OP(createAdfurikunInterstitial), OP(isAdfurikunInterstitialReady), OP(showAdfurikunInterstitial),
        OP(createAdfurikunVideo), OP(isAdfurikunVideoReady), OP(showAdfurikunVideo), OP(createAdfurikunNativeVideo),
        OP(showAdfurikunNativeVideo), OP(hideAdfurikunNativeVideo), OP(initAdGeneration),
        OP(createAdGenerationBanner), OP(showAdGenerationBanner), OP(hideAdGenerationBanner), OP(initAdmob),
        OP(createAdmobBanner), OP(showAdmobBanner), OP(hideAdmobBanner), OP(createAdmobInterstitial),
        OP(isAdmobInterstitialReady), OP(showAdmobInterstitial), OP(createAdmobVideo), OP(isAdmobVideoReady),
        OP(showAdmobVideo), OP(initAnyThink), OP(createAnyThinkBanner), OP(showAnyThinkBanner),
        OP(hideAnyThinkBanner), OP(createAnyThinkInterstitial), OP(isAnyThinkInterstitialReady),
        OP(showAnyThinkInterstitial), OP(createAnyThinkVideo), OP(isAnyThinkVideoReady), OP(showAnyThinkVideo),
        OP(initAppLovin), OP(createAppLovinBanner), OP(showAppLovinBanner), OP(hideAppLovinBanner),
        OP(createAppLovinInterstitial), OP(isAppLovinInterstitialReady), OP(showAppLovinInterstitial),
        OP(createAppLovinVideo), OP(isAppLovinVideoReady), OP(showAppLovinVideo), OP(initFluct),
        OP(createFluctInterstitial), OP(isFluctInterstitialReady), OP(showFluctInterstitial), OP(createFluctVideo),
        OP(isFluctVideoReady), OP(showFluctVideo), OP(initImobile), OP(createImobile), OP(isImobileReady),
        OP(showImobile), OP(initIronSource), OP(createIronSourceBanner), OP(showIronSourceBanner),
        OP(hideIronSourceBanner), OP(createIronSourceInterstitial), OP(isIronSourceInterstitialReady),
        OP(showIronSourceInterstitial), OP(createIronSourceVideo), OP(isIronSourceVideoReady),
        OP(showIronSourceVideo), OP(initMintegral), OP(createMintegralBanner), OP(showMintegralBanner),
        OP(hideMintegralBanner), OP(createMintegralInterstitial), OP(isMintegralInterstitialReady),
        OP(showMintegralInterstitial), OP(createMintegralVideo), OP(isMintegralVideoReady), OP(showMintegralVideo),
        OP(initNend), OP(createNendInterstitial), OP(showNendInterstitial), OP(createNendInterstitialVideo),
        OP(isNendInterstitialVideoReady), OP(showNendInterstitialVideo), OP(createNendFullBoard),
        OP(isNendFullBoardReady), OP(showNendFullBoard), OP(initYomob), OP(createYomobBanner), OP(showYomobBanner),
        OP(hideYomobBanner), OP(createYomobInterstitial), OP(isYomobInterstitialReady), OP(showYomobInterstitial),
        OP(createYomobVideo), OP(isYomobVideoReady), OP(showYomobVideo), OP(showYomobTestView)};
    // clang-format on
    for (const auto& check : checks)
        for (bool flag : {true, false}) check(flag);

    // The callback setters stay out of the table because functions are not passed on as arguments:
    // Java is told true even for null receivers. Two of them also have a shorter name in Java.
    bridge().setCommonCallback(nullptr);
    EXPECT_EQ(lastCall(), "setCommonCallback[true]");
    bridge().setNetworkCallback(nullptr);
    EXPECT_EQ(lastCall(), "setNetworkCallback[true]");
    bridge().setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(lastCall(), "setInterstitialCallback[true]");
    bridge().setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(lastCall(), "setVideoCallback[true]");
    // Asked last, because the answer has to take in all the calls made above.
    EXPECT_EQ(forward<std::string>("testNeverCalled"), "");
}

TEST(Jni, TextSurvivesBothWays) {
    const test::EmbeddedJvm jvm("complete");
    bridge().logEvent(kWideText);
    // Java makes this comparison itself, since two wrong conversions could cancel each other out
    // on a round trip.
    EXPECT_EQ(forward<bool>("testLastCallHasWideText"), true);
    forward("testAnswerWideText");
    EXPECT_EQ(bridge().getIDFA(), kWideText);
    // A null string from Java becomes an empty one.
    forward("testAnswerNull");
    EXPECT_EQ(bridge().getModelName(), "");

    // The explicit length carries the zero byte, at which a plain literal would end. The zero must
    // arrive intact, while the stray byte 0xFF, which is not valid UTF-8, becomes U+FFFD.
    bridge().logEvent(std::string("a\0b\xff", 4));
    EXPECT_EQ(lastCall(), std::string("logEvent[a") + '\0' + "b\uFFFD]");
}

// Calls without a result must simply return, and the others give false, zero or empty text. The
// two notification questions default to true instead, because NotificationManager stores its
// switch as off when it is told there is no permission.
void expectDefaults() {
    bridge().logEvent("lost");
    bridge().showAnyThinkVideo();
    bridge().setCommonCallback(nullptr);
    EXPECT_FALSE(bridge().isTablet());
    EXPECT_FALSE(bridge().isAnyThinkInterstitialReady("default"));
    EXPECT_EQ(bridge().getPackageName(), "");
    EXPECT_EQ(bridge().getMemorySize(), 0);
    EXPECT_EQ(bridge().getCurrentTime(), 0);
    EXPECT_TRUE(bridge().checkNotificationPermission());
    EXPECT_TRUE(bridge().registerNotification());
}

TEST(Jni, NoMachineAndAMissingClassGiveTheDefaults) {
    // Has to run before the JVM is created, as this is the only moment when the process has none.
    expectDefaults();
    const test::EmbeddedJvm jvm("absent");
    expectDefaults();
}

TEST(Jni, MissingMistypedAndThrowingMethodsGiveTheDefaults) {
    const test::EmbeddedJvm jvm("faulty");
    // Counted before and after, because the failing paths must release their references as well.
    const int references = jvm.localReferenceCount();
    expectDefaults();
    EXPECT_EQ(forward<std::string>("testTold"), "false");
    EXPECT_EQ(jvm.localReferenceCount(), references);
}

TEST(Jni, ManyCallsLeaveNoLocalReference) {
    const test::EmbeddedJvm jvm("complete");
    forward("testAnswerWideText");
    // Counted only after a first call, so that anything set up once is not mistaken for a leak.
    // One lost reference per round would then raise the count by 200.
    const int references = jvm.localReferenceCount();
    for (int i = 0; i < 200; ++i) {
        bridge().showAlert("a", "b", "c", "d", "e", "f");
        bridge().getPackageName();
        bridge().setCommonCallback(nullptr);
    }
    EXPECT_EQ(jvm.localReferenceCount(), references);

    // Kept in a variable so that the reference is still alive during the count below.
    const auto held = bridge().getJavaInstance();
    EXPECT_GT(jvm.localReferenceCount(), references) << "the count would not have shown a leak";
}

// Guards `heard`, which receivers fill on a Java thread while the test reads it on the main one.
std::mutex heardMutex;
std::vector<std::string> heard;
// Set during static initialization, which runs on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

// An event that arrives on the main thread is replaced by a text that no test expects, so a wrong
// thread fails the comparison of events.
void hear(const std::string& event) {
    const std::scoped_lock lock(heardMutex);
    heard.push_back(std::this_thread::get_id() == mainThread ? "on the main thread" : event);
}

// A function of its own for each slot, so the recorded number tells which slot was called and
// swapped slots show up.
template <int Number>
void hearAd() {
    hear(std::to_string(Number));
}

void setReceivers() {
    bridge().setCommonCallback([](const std::string& name, const std::string& value) { hear(name + "=" + value); });
    bridge().setNetworkCallback([](bool success, const std::string& url) { hear(fmt::format("{} {}", success, url)); });
    bridge().setAdsInterstitialCallback(hearAd<0>, hearAd<1>, hearAd<2>, hearAd<3>, hearAd<4>);
    bridge().setAdsVideoCallback(hearAd<5>, hearAd<6>, hearAd<7>, hearAd<8>, hearAd<9>);
}

void clearReceivers() {
    bridge().setCommonCallback(nullptr);
    bridge().setNetworkCallback(nullptr);
    bridge().setAdsInterstitialCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
    bridge().setAdsVideoCallback(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(Jni, NativesReachTheirReceiversOnAJavaThread) {
    const test::EmbeddedJvm jvm("complete");
    // The first round runs without receivers and must pass quietly. `heard` is never emptied, so
    // an event from that round would appear in the list below.
    clearReceivers();
    EXPECT_EQ(forward<bool>("testCallNatives", 1), true);
    setReceivers();
    EXPECT_EQ(forward<bool>("testCallNatives", 1), true);

    const std::scoped_lock lock(heardMutex);
    EXPECT_THAT(heard, testing::ElementsAre(kWideText + "=", "true http://here", "0", "1", "2", "3", "4", "5", "6", "7",
                                            "8", "9"));
}

// The content of `heard` is not checked, since it depends on timing. What counts is that all 500
// rounds finish while the receivers are being replaced.
TEST(Jni, ReceiversMayChangeWhileAJavaThreadCallsThem) {
    const test::EmbeddedJvm jvm("complete");
    setReceivers();
    std::atomic<bool> done = false;
    // Declared after `jvm` and `done`, so it is joined before either of them is destroyed.
    const std::jthread caller([&done] {
        EXPECT_EQ(forward<bool>("testCallNatives", 500), true);
        done = true;
    });
    while (!done) {
        clearReceivers();
        setReceivers();
    }
}

TEST(Jni, AThreadThatWasAttachedIsDetachedWhenItEnds) {
    const test::EmbeddedJvm jvm("complete");
    // This thread is unknown to the JVM until its first bridge call attaches it. `join` returns
    // only after the thread's own cleanup has run, so the second question cannot come too early.
    std::thread([] {
        bridge().setDeepLinkSource("poster");
        EXPECT_EQ(forward<bool>("testLastCallerIsAlive"), true);
    }).join();
    EXPECT_EQ(lastCall(), "setDeepLinkSource[poster]");
    EXPECT_EQ(forward<bool>("testLastCallerIsAlive"), false);
}

}  // namespace
}  // namespace quorvane
