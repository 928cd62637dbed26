#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::url {

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// In lower case, without user or port; empty when the address has none.
std::string host(std::string_view address);
/// Whether the address's host is `domain` or a subdomain of it. An empty domain matches nothing.
bool isWithin(std::string_view address, std::string_view domain);
/// Whether this is a well-formed http or https address with a host.
bool isHttp(std::string_view address);

using Opener = std::function<bool(const std::string& address)>;
/// Replaces the browser, for hosts that only record; an empty opener restores it.
void setOpener(Opener opener);

}  // namespace engine::url

namespace engine {

/// Shows an http or https address in the player's browser, and refuses any other. Never goes through a shell.
bool openUrl(const std::string& address);

}  // namespace engine
