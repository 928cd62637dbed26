#pragma once

#include <string>
#include <string_view>

namespace quorvane {

/// The list of our other games on the ad server, in "ja", "tw", "cn" or "en". Empty while no server is set.
std::string houseAdListUrl(std::string_view language);
/// The list that the break-time dialog shows in the current language.
std::string houseAdListUrl();

}  // namespace quorvane
