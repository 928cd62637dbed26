/*
 * Answers the game's questions about the device from the operating system, build constants,
 * settings and saved preferences. System details, settings and preferences are read at each call,
 * while the country is fixed at registration. The network check does not answer by return value:
 * its result comes back through a native callback once the request has ended.
 */
#include <sys/utsname.h>
#include <unistd.h>

#include "desktop/platform/Methods.h"
#include "engine/base/Clock.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Preferences.h"

namespace quorvane::desktop {

using namespace engine;

namespace {

constexpr const char* kPackageName = "com.larkmoor.quorvane2";
constexpr long kBytesPerMegabyte = 1024 * 1024;

// Zeroed first, so that the names are empty strings if uname fails.
utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::string modelName() {
    const utsname names = systemNames();
    return std::string(names.sysname) + " " + names.machine;
}

int memoryInMegabytes() {
    // The product is taken in long and narrowed only after the division: 4194304 pages of 4096
    // bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
}

std::string preferencesAsJson() {
    JsonWriter json;
    for (const auto& [key, value] : Preferences::getInstance().all()) json.add(key, value);
    return json.text();
}

}  // namespace

void addDeviceMethods(MethodTable& table, const std::string& country) {
    table.on("getPackageName", [] { return std::string(kPackageName); });
    table.on("getPackageVersion", [] { return std::string(QUORVANE_VERSION); });
    table.on("getOSVersion", [] { return std::string(systemNames().release); });
    table.on("getModelName", modelName);
    table.on("getMemorySize", memoryInMegabytes);
    table.on("getCountryCode", [country] { return country; });
    table.on("getCurrentTime", wallclock::now);
    table.on("isTablet", [] { return Settings::getInstance().getBool("tablet"); });
    table.on("isChinaRelease", [] { return Settings::getInstance().getBool("chinaEdition"); });
    table.on("getSavedDataJsonString", preferencesAsJson);

    // Everything is installed with the game, and readable.
    table.on("checkPermissionReadExternal", [] { return true; });
    table.on("checkExpansionFiles", [] { return true; });

    table.on("checkNetworkConnection", [&table](const std::string& url) {
        // The table is captured by reference, so it must outlive a request under way. The URL goes
        // back with the result to show which check was answered.
        HttpClient::getInstance().send({.url = url}, [&table](const HttpResponse& response) {
            table.callNative("onNetworkConnection", response.succeeded, response.request.url);
        });
    });
}

}  // namespace quorvane::desktop
