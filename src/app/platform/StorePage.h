#pragma once

#include <string_view>

namespace quorvane {

/// Opens the game's page in the store, if the settings name a "storeServer".
void openStorePage();
/// The same for another of our games.
void openStorePage(std::string_view package);

}  // namespace quorvane
