#pragma once

#include <string_view>

namespace quorvane {

/// Whether the address is on our own web domain, the setting "makerDomain".
bool isMakerPage(std::string_view address);
/// The same, or on one of the ad network's hosts, which the setting "webAdHosts" lists between commas.
bool isTrustedAdPage(std::string_view address);

}  // namespace quorvane
