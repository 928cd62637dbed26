#pragma once

#include "engine/Fwd.h"

/// The road from the splash to the main scene: the language choice and the opening, each only until it is done.
namespace quorvane::startUp {

engine::Handle<engine::Scene> sceneAfterSplash();
engine::Handle<engine::Scene> sceneAfterLanguageChoice();
bool wasOpeningPlayed();

/// Replaces the running scene behind a fade.
void fadeTo(engine::Handle<engine::Scene> next);

}  // namespace quorvane::startUp
