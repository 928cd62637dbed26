#pragma once

#include "drive/Player.h"
#include "engine/data/JsonWriter.h"

/// The answers of the commands that only watch.
namespace quorvane::drive {

engine::JsonWriter reportState(bool launched);
engine::JsonWriter reportSightings(const std::vector<engine::Sighting>& sightings);
engine::JsonWriter reportSounds();
/// Runs and times that many frames.
engine::JsonWriter reportFrameTimes(Player& player, int frames);

}  // namespace quorvane::drive
