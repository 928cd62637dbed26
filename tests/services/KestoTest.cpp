#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "engine/data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/store/Preferences.h"
#include "services/KESTO.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using testing::EndsWith;

const std::string kPath = "/kesto/post/post_android.php";

class Registration : public testing::Test {
protected:
    Registration() {
        Settings::getInstance().set("postingServer", server.url());
        Settings::getInstance().set("postingUser", std::string("larks"));
        Settings::getInstance().set("postingPassword", std::string("Secret12"));
    }

    test::LoopbackServer::Request post() {
        kesto.logIn();
        test::deliverHttpReplies();
        return server.requests().back();
    }

    test::Stage stage;
    test::LoopbackServer server;
    KESTO& kesto = KESTO::getInstance();
    Preferences& preferences = Preferences::getInstance();
};

TEST_F(Registration, PostsTheEscapedFormWithItsCredentials) {
    auto& platform = test::installFakePlatform();
    platform.on("getPackageName", [] { return std::string("com.a"); });
    platform.on("getPackageVersion", [] { return std::string("1.0"); });
    platform.on("getOSVersion", [] { return std::string("6+"); });
    platform.on("getModelName", [] { return std::string("A&id=1 é"); });
    platform.on("getADID", [] { return std::string("ad-1"); });
    Application::setDeviceLocale({"ja"});
    Settings::getInstance().set("postingServer", server.url("/"));

    const auto request = post();
    EXPECT_EQ(request.method + " " + request.target, "POST " + kPath);
    EXPECT_EQ(request.headers.at("Authorization"), "Basic bGFya3M6U2VjcmV0MTI=");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "pn=com.a&pv=1.0&ov=6%2B&lang=ja&model=A%26id%3D1%20%C3%A9&json=1&fa=ad-1");
}

TEST_F(Registration, SendsOnlyAnIdAboveZero) {
    Application::setDeviceLocale({"zh"});
    for (const char* stored : {"0", "-1", "-5", "garbage"}) {
        preferences.setString("device_id", stored);
        EXPECT_EQ(post().body, "pn=&pv=&ov=&lang=en&model=&json=1&fa=");
        EXPECT_EQ(preferences.getString("device_id"), stored);
    }
    preferences.setInt("device_id", 77);
    EXPECT_THAT(post().body, EndsWith("&fa=&id=77"));
}

TEST_F(Registration, BadRepliesChangeNothingAndTheFirstGoodOneCounts) {
    const test::LogCapture log;
    const std::string good = R"({"USERID":5000000000,"DIALOGAD":null})";
    server.reply(kPath, good, 500);
    post();
    server.reply(kPath, good, 201);
    post();
    server.cutOff(kPath, good);
    post();
    for (const char* body : {"", "<html>", "[1]", R"({"USERID":5)"}) {
        server.reply(kPath, body);
        post();
    }
    EXPECT_FALSE(preferences.find("device_id") || AdsManager::getInstance().getHasDialogAds());

    server.reply(kPath, good);
    post();
    server.reply(kPath, R"({"USERID":6})");
    EXPECT_THAT(post().body, EndsWith("&id=5000000000"));
    EXPECT_EQ(preferences.getString("device_id"), "5000000000");
    EXPECT_TRUE(AdsManager::getInstance().getHasDialogAds());
    EXPECT_EQ(log.count("Secret12") + log.count("bGFya3M6"), 0) << "the credentials are never logged";
}

TEST_F(Registration, AnIdOfTheWrongTypeKeepsTheStoredOne) {
    preferences.setString("device_id", "7");
    server.reply(kPath, R"({"USERID":"8"})");
    post();
    EXPECT_EQ(preferences.getString("device_id"), "7");
}

TEST_F(Registration, SendsNothingWithoutAServerNorWhileAPostIsUnanswered) {
    Settings::getInstance().set("postingServer", std::string());
    kesto.logIn();
    EXPECT_EQ(HttpClient::getInstance().pendingCount(), 0);

    Settings::getInstance().set("postingServer", server.url());
    server.neverAnswer(kPath);
    kesto.logIn();
    stage.wait(1);
    kesto.logIn();
    EXPECT_EQ(HttpClient::getInstance().pendingCount(), 1);
}

}  // namespace
}  // namespace quorvane
