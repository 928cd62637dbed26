#include "app/platform/Links.h"

#include "engine/net/Url.h"

namespace quorvane {

void openPublishedLink(const std::string& address) {
    // The tables hold the reserved example domain until a publisher fills in real addresses.
    const std::string host = engine::url::host(address);
    if (!host.empty() && host != "example.com") engine::openUrl(address);
}

}  // namespace quorvane
