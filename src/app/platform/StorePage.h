#pragma once

namespace quorvane {

/// Opens the game's page in the store, if the settings name a "storeServer".
void openStorePage();

}  // namespace quorvane
