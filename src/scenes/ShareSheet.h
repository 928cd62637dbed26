#pragma once

#include <functional>
#include <string>

#include "engine/Fwd.h"

/// Sharing a picture of the game, for the main scene and the kill screen alike.
namespace quorvane::shareSheet {

using CaptureDone = std::function<void(bool succeeded, const std::string& path)>;

/// Writes the screen over the last screenshot. `done` comes some frames later, unless `owner` is gone by then.
void captureScreen(engine::Node& owner, CaptureDone done);

/// Tells the player that the picture of the screen could not be written, in the frame, with the title and the button,
/// of the window that says where a written one was kept.
void sayNotSaved();

/// Opens the platform's sheet, under the game's name and with its link. The result goes to the share listener.
void show(const std::string& message, const std::string& picturePath, const std::string& linkScheme = {});

}  // namespace quorvane::shareSheet
