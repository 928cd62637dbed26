/*
 * Sends requests to small servers on the same machine and checks what arrives there, what comes
 * back and how failures are told. Requests run beside the main thread, and their callbacks wait
 * until the test delivers them, so a test sends, delivers and then compares. The downloader is
 * tested on top of the same path of delivery. The address tests cover which texts count as web
 * addresses and how one is handed to the browser.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "support/LoopbackServer.h"
#include "support/TempDirectory.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    static HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> replies;
        // Capturing the local list by reference works because the reply is delivered before this
        // function returns.
        HttpClient::getInstance().send(std::move(request), [&, main = std::this_thread::get_id()](const auto& reply) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            replies.push_back(reply);
        });
        // A callback must not run from within send, even when the request is refused at once, as
        // the bad addresses below are.
        EXPECT_TRUE(replies.empty());
        test::deliverHttpReplies();
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    test::LoopbackServer server;
};

TEST_F(HttpTest, APostArrivesWholeAndIsAnsweredOnTheMainThread) {
    // Nothing answers at this proxy, so the request can succeed only if the client pays no heed to
    // the variable.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    server.reply("/login", "yes\0no"s);
    const HttpResponse response = fetch({.method = HttpRequest::Method::post,
                                         .url = server.url("/login?v=1"),
                                         .tag = "login",
                                         .headers = {"Authorization: Basic abc"},
                                         .body = "a=1\0"s});

    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.data, "yes\0no"s);
    EXPECT_EQ(response.request.tag, "login");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/login?v=1");
    EXPECT_EQ(request.headers.at("Authorization"), "Basic abc");
    EXPECT_EQ(request.body, "a=1\0"s);
}

TEST_F(HttpTest, ARedirectIsFollowedWithoutTakingTheLoginElsewhere) {
    // The second server has a port of its own, so the redirect leaves the first one, and the login
    // must not go along.
    test::LoopbackServer elsewhere;
    elsewhere.reply("/new", "moved");
    server.redirect("/old", elsewhere.url("/new"));
    EXPECT_EQ(fetch({.url = server.url("/old"), .headers = {"Authorization: Basic abc"}}).data, "moved");
    EXPECT_FALSE(elsewhere.requests().at(0).headers.contains("Authorization"));
}

TEST_F(HttpTest, FailuresSayWhyAndBringNoHalfReply) {
    server.reply("/long", std::string(2000, 'x'));
    server.cutOff("/cut", "half");
    server.neverAnswer("/mute");
    server.redirect("/file", "file:///etc/passwd");
    server.redirect("/ftp", "ftp://127.0.0.1:1/");
    server.redirect("/circle", "/circle");
    // The code stays 0 when the failure is not an HTTP status. The reply of 2000 bytes is one more
    // than the limit of 1999. A line break in a header would turn it into two headers. Redirects
    // are held to the same schemes as first addresses, and the error names the scheme that was
    // refused.
    const struct {
        HttpRequest request;
        const char* error;
        int code = 0;
    } cases[] = {
        {{.url = ""}, "not an http"},
        {{.url = "file:///etc/passwd"}, "not an http"},
        {{.url = server.url("/long"), .headers = {"A: 1\r\nB: 2"}}, "line break"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = server.url("/absent")}, "404", 404},
        {{.url = server.url("/long"), .maxReplyBytes = 1999}, "too long"},
        {{.url = server.url("/cut")}, "remaining"},
        {{.url = server.url("/mute"), .timeout = 50ms}, "timed out"},
        {{.url = server.url("/file")}, "\"file\""},
        {{.url = server.url("/ftp")}, "\"ftp\""},
        {{.url = server.url("/circle")}, "redirects"},
    };
    for (const auto& [request, error, code] : cases) {
        SCOPED_TRACE(request.url);
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded);
        EXPECT_THAT(response.error, HasSubstr(error));
        EXPECT_EQ(response.responseCode, code);
        // The cut-off reply had sent "half" by then, and even that is withheld.
        EXPECT_EQ(response.data, "");
    }
}

TEST_F(HttpTest, AMuteServerHoldsUpNeitherOtherThreadsNorQuitting) {
    server.neverAnswer("/mute");
    server.reply("/quick", "here");
    // Outlives the client, since a callback writes to it after the client is gone.
    std::vector<std::string> replies;
    const auto record = [&](const HttpResponse& response) { replies.push_back(response.data); };
    {
        HttpClient client;
        client.send({.url = server.url("/mute"), .timeout = 24h}, record);
        // Sends from a second thread that ends at once, while the first request still hangs.
        std::jthread([&] { client.send({.url = server.url("/quick")}, record); }).join();
        while (client.pendingCount() > 1) std::this_thread::sleep_for(1ms);
        // The mute request is the one still pending, so waiting runs out of time. Leaving the
        // block then destroys the client, which must not wait for the timeout of 24 hours.
        EXPECT_FALSE(client.waitUntilIdle(1ms));
    }
    // The quick reply had arrived but was not yet delivered, and it survives its client. The
    // abandoned request calls nothing.
    Scheduler::getInstance().update(0);
    EXPECT_THAT(replies, ElementsAre("here"));
}

TEST_F(HttpTest, ADownloaderReportsOnlyWhileItLives) {
    server.reply("/picture", "pixels");
    std::vector<std::string> reports;
    auto downloader = std::make_unique<Downloader>();
    downloader->downloadData(server.url("/picture"), "first");
    downloader->downloadData(server.url("/absent"), "second");
    // Setting the callbacks after the requests is in time, because replies are handed out in the
    // delivery below. The two may finish in either order, so the reports are compared without it.
    downloader->onDataTaskSuccess = [&](const auto& task, const auto& data) { reports.push_back(task.name + data); };
    downloader->onTaskError = [&](const auto& task, const auto&) { reports.push_back(task.name + " failed"); };
    test::deliverHttpReplies();

    downloader->downloadData(server.url("/picture"), "third");
    // Destroyed with "third" on its way; the delivery that follows must not reach the dead object.
    downloader.reset();
    test::deliverHttpReplies();
    EXPECT_THAT(reports, testing::UnorderedElementsAre("firstpixels", "second failed"));
}

TEST(Url, ReadsAndEscapesAddresses) {
    // Letters, digits and "-._~" stay as they are. Other characters are escaped byte by byte, so
    // the accented letter, two bytes in UTF-8, becomes two escapes.
    EXPECT_EQ(url::percentEncode("a Z9-._~&=/é"), "a%20Z9-._~%26%3D%2F%C3%A9");
    // What stands before "@" is a user name and not the host. The port is dropped and the letters
    // are made small.
    EXPECT_EQ(url::host("https://good.example@Real.Example:8080/a?b=c.d"), "real.example");
    EXPECT_EQ(url::host("/no/host"), "");
    EXPECT_TRUE(url::isHttp("HTTPS://a.example"));
    for (const std::string& address : {""s, "http://"s, "http:///path"s, "javascript:alert(1)"s, "--help"s,
                                       "a.example"s, "http://a.example/\n"s, "http://a.example\0b"s})
        EXPECT_FALSE(url::isHttp(address)) << address;
}

TEST(Url, TheBrowserGetsOnlyWebAddressesAndNoShellSeesThem) {
    const test::TempDirectory directory;
    const std::string browser = directory.path() / "xdg-open";
    FileUtils& files = FileUtils::getInstance();
    // Stands in for the browser starter and logs the number of its arguments and the first of
    // them. printf is built into the shell, so the script works though PATH holds nothing but this
    // directory.
    files.writeFile(browser, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" >> \"$0.log\"\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    // Copied into a string, since setenv may make the pointer from getenv invalid.
    const std::string path = getenv("PATH");
    setenv("PATH", directory.path().c_str(), 1);

    EXPECT_FALSE(openUrl("file:///etc/passwd"));
    ASSERT_TRUE(openUrl("http://a.example/$(id);'&b"));
    for (int wait = 0; wait < 3000 && files.readText(browser + ".log").empty(); ++wait)
        std::this_thread::sleep_for(10ms);
    // One argument, letter for letter: a shell in between would have acted on the "$(id)", the
    // quote or the ampersand. The log is appended to, so an opened file address would show in
    // front.
    EXPECT_EQ(files.readText(browser + ".log"), "1|http://a.example/$(id);'&b");

    std::filesystem::remove(browser);
    EXPECT_FALSE(openUrl("http://a.example/"));
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace engine
