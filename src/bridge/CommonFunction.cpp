/*
 * Connects events from the platform's Java class to receivers in the game. Each setter stores its
 * receivers first and then registers the static functions that Java calls, so an event that
 * arrives right after registration already finds its receiver. Those functions carry no context
 * and look the receiver up in the single instance at every call. The receivers are atomic because
 * the platform may call from another thread.
 */
#include "bridge/CommonFunction.h"

#include <initializer_list>

#include "bridge/Forward.h"
#include "engine/java/Native.h"

namespace quorvane {

using engine::java::native;

namespace {

void connect(const char* reportMethod, std::initializer_list<engine::java::Native> natives) {
    // Registration happens first, as its result is what gets reported to the Java side.
    forward(reportMethod, engine::java::Platform::getInstance().registerNatives(CommonFunction::kJavaClass, natives));
}

}  // namespace

struct CommonFunction::Natives {
    static void onCommonCallback(const std::string& name, const std::string& value) {
        // The receiver is read once into a local, so a setter that swaps in null on another thread
        // can't come between the test and the call.
        if (const NamedReceiver receiver = getInstance().namedReceiver_) receiver(name, value);
    }

    static void onNetworkConnection(bool success, const std::string& url) {
        if (const NetworkReceiver receiver = getInstance().networkReceiver_) receiver(success, url);
    }

    // Group picks the interstitial or video receivers and Event one of the five in it. Each pair
    // makes a separate function, which is how an event without arguments finds its receiver.
    template <auto Group, auto Event>
    static void onAdEvent() {
        if (const AdReceiver receiver = (getInstance().*Group).*Event) receiver();
    }

    /// The receivers and the natives' names come in the order ready, started, reward, closed, failed.
    template <auto Group>
    static void connectAds(const char* reportMethod, const std::array<AdReceiver, 5>& receivers,
                           const std::array<const char*, 5>& names) {
        auto& [ready, started, reward, closed, failed] = getInstance().*Group;
        // Stores element by element through the references above. Each store is atomic but the
        // five together are not, so an event during a change may still meet an old receiver.
        std::tie(ready, started, reward, closed, failed) = std::tuple_cat(receivers);
        // Names are matched by position alone; two swapped names would send their events to each
        // other's receivers.
        connect(reportMethod, {native<onAdEvent<Group, &AdReceivers::ready>>(names[0]),
                               native<onAdEvent<Group, &AdReceivers::started>>(names[1]),
                               native<onAdEvent<Group, &AdReceivers::reward>>(names[2]),
                               native<onAdEvent<Group, &AdReceivers::closed>>(names[3]),
                               native<onAdEvent<Group, &AdReceivers::failed>>(names[4])});
    }
};

CommonFunction& CommonFunction::getInstance() {
    // Built on first use, which C++ makes safe even when two threads get here together.
    static CommonFunction instance;
    return instance;
}

std::shared_ptr<engine::java::Object> CommonFunction::getJavaInstance() {
    return engine::java::Platform::getInstance().instanceOf(kJavaClass);
}

void CommonFunction::setCommonCallback(NamedReceiver receiver) {
    // Calling again replaces the earlier receiver, as there is room for one only.
    namedReceiver_ = receiver;
    connect("setCommonCallback", {native<Natives::onCommonCallback>("onCommonCallback")});
}

void CommonFunction::setNetworkCallback(NetworkReceiver receiver) {
    networkReceiver_ = receiver;
    connect("setNetworkCallback", {native<Natives::onNetworkConnection>("onNetworkConnection")});
}

void CommonFunction::setAdsInterstitialCallback(AdReceiver ready, AdReceiver started, AdReceiver reward,
                                                AdReceiver closed, AdReceiver failed) {
    Natives::connectAds<&CommonFunction::interstitialReceivers_>(
        "setInterstitialCallback", {ready, started, reward, closed, failed},
        {"onAdsInterstitialReady", "onAdsInterstitialStarted", "onAdsInterstitialReward", "onAdsInterstitialClosed",
         "onAdsInterstitialFailed"});
}

void CommonFunction::setAdsVideoCallback(AdReceiver ready, AdReceiver started, AdReceiver reward, AdReceiver closed,
                                         AdReceiver failed) {
    // Video receivers have their own group and native names, so setting them leaves the
    // interstitial ones in place.
    Natives::connectAds<&CommonFunction::videoReceivers_>(
        "setVideoCallback", {ready, started, reward, closed, failed},
        {"onAdsVideoReady", "onAdsVideoStarted", "onAdsVideoReward", "onAdsVideoClosed", "onAdsVideoFailed"});
}

}  // namespace quorvane
