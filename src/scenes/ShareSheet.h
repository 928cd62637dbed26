#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Fwd.h"

/// Sharing a picture of the game, for the main scene and the kill screen alike.
namespace quorvane {
class CommonDialog;
}

namespace quorvane::shareSheet {

using CaptureDone = std::function<void(bool succeeded, const std::string& path)>;

/// Writes the screen over the last screenshot. `done` comes some frames later, unless `owner` is gone by then.
void captureScreen(engine::Node& owner, CaptureDone done);

/// Tells the player in the game's own box, over `scene`, that the picture of the screen could not be written. The
/// box is kept in `notice`.
void sayNotSaved(std::unique_ptr<CommonDialog>& notice, engine::Node& scene, int z);

/// Opens the platform's sheet, under the game's name and with its link. The result goes to the share listener.
void show(const std::string& message, const std::string& picturePath, const std::string& linkScheme = {});

}  // namespace quorvane::shareSheet
