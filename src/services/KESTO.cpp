/*
 * Describes the device in a form, posts it with basic authorization and acts on the JSON that
 * comes back. logIn() starts the exchange and hands the singleton's own method to the HTTP client
 * as the completion. Two flags carry the state between them: one blocks a second post while the
 * first is out, the other lets just one usable reply take effect. After a failure logIn() can be
 * called again.
 */
#include "services/KESTO.h"

#include <fmt/core.h>

#include "ads/AdsManager.h"
#include "app/DataManager.h"
#include "app/StoreKeys.h"
#include "bridge/CommonFunction.h"
#include "engine/data/Base64.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "engine/scene/Application.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr const char* kPath = "/kesto/post/post_android.php";
constexpr int kHttpOk = 200;

std::string authorizationHeader() {
    Settings& settings = Settings::getInstance();
    return "Authorization: Basic " +
           base64::encode(settings.getString("postingUser") + ":" + settings.getString("postingPassword"));
}

std::string registrationForm() {
    using url::percentEncode;
    CommonFunction& device = CommonFunction::getInstance();
    std::string form =
        fmt::format("pn={}&pv={}&ov={}&lang={}&model={}&json=1&fa={}", percentEncode(device.getPackageName()),
                    percentEncode(device.getPackageVersion()), percentEncode(device.getOSVersion()),
                    Application::getDeviceLocale().language == "ja" ? "ja" : "en", percentEncode(device.getModelName()),
                    percentEncode(device.getADID()));

    // The typed id of an older save reads the same, since the preference store keeps it as the same text.
    const std::int64_t id = DataManager::getInstance().loadData(keys::kDeviceId, std::int64_t{0}, /*encrypt=*/false);
    // Zero, the default when nothing is stored, leaves the field out.
    if (id > 0) form += fmt::format("&id={}", id);
    return form;
}

}  // namespace

KESTO& KESTO::getInstance() {
    static KESTO instance;
    return instance;
}

void KESTO::logIn() {
    const std::string address = Settings::getInstance().getAddress("postingServer", kPath);
    if (inFlight || address.empty()) return;
    inFlight = true;
    HttpClient::getInstance().send({.method = HttpRequest::Method::post,
                                    .url = address,
                                    .tag = "KESTO",
                                    .headers = {authorizationHeader()},
                                    .body = registrationForm()},
                                   std::bind_front(&KESTO::onHttpRequestCompleted, this));
}

void KESTO::onHttpRequestCompleted(const HttpResponse& response) {
    // Cleared before the checks, so a failed request doesn't block the next logIn().
    inFlight = false;
    // logIn() doesn't look at replyHandled, so a later call still posts and its reply is dropped
    // here.
    if (replyHandled || response.responseCode != kHttpOk) return;
    const Json reply = Json::parse(response.data);
    if (!reply.isObject()) return;

    if (const auto id = reply["USERID"].asInt64())
        DataManager::getInstance().saveData(keys::kDeviceId, *id, /*encrypt=*/false);
    // The key alone counts; its value isn't read.
    if (reply.has("DIALOGAD")) AdsManager::getInstance().setHasDialogAds(true);
    // Any JSON object with status 200 gets here, even one with neither key.
    replyHandled = true;
}

}  // namespace quorvane
