/*
 * Parses web addresses with libcurl's own parser and opens them outside the program. `host` does
 * the parsing; `isWithin` and `isHttp` rest on it. `openUrl` passes on only what `isHttp` accepts,
 * to the opener from `setOpener` or else to `xdg-open`. `openerMutex` guards the installed opener,
 * so it may be replaced from another thread.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"

namespace engine {
namespace {

constinit std::mutex openerMutex;
url::Opener customOpener;

// Changes ASCII letters only, so the locale has no say and UTF-8 bytes pass through.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    return lower;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

// Takes a copy because the argument array needs writable text. True means only that the program
// started; a detached thread then collects its exit status, so that no zombie remains.
bool startBrowser(std::string address) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        log::warning("cannot start {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // It may last as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

std::string url::percentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            // Without the cast a byte above 127 could be negative and print a minus sign. An é in
            // UTF-8 becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string url::host(std::string_view address) {
    const Owned<CURLU, curl_url_cleanup> parts(curl_url());
    char* name = nullptr;
    // The flag also admits schemes that libcurl cannot transfer, so a host is found in those
    // addresses too.
    if (curl_url_set(parts.get(), CURLUPART_URL, std::string(address).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK)
        return {};
    return lowerCase(Owned<char, curl_free>(name).get());
}

bool url::isWithin(std::string_view address, std::string_view domain) {
    // The added dots keep matches to whole labels: for the domain "b", the hosts "b" and "a.b"
    // match, but "ab" does not.
    return !domain.empty() && ('.' + host(address)).ends_with('.' + lowerCase(domain));
}

bool url::isHttp(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char byte) { return byte <= ' '; })) return false;
    const std::string lower = lowerCase(address);
    // libcurl forgives a third slash, and would take the path's first step for the host.
    const auto startsWithHost = [&](const std::string& scheme) {
        return lower.starts_with(scheme) && !lower.starts_with(scheme + '/');
    };
    return (startsWithHost("http://") || startsWithHost("https://")) && !host(address).empty();
}

void url::setOpener(Opener opener) {
    const std::scoped_lock lock(openerMutex);
    customOpener = std::move(opener);
}

bool openUrl(const std::string& address) {
    if (!url::isHttp(address)) {
        log::warning("a link was not opened: it is no http or https address");
        return false;
    }
    // The opener is copied under the lock and called after it is released, so it may take long or
    // call `setOpener` itself.
    std::unique_lock lock(openerMutex);
    const url::Opener opener = customOpener ? customOpener : startBrowser;
    lock.unlock();
    return opener(address);
}

}  // namespace engine
