/*
 * Holds the one application object; a second call builds the new one before destroying the old.
 */
#include "launch/Entry.h"

#include <memory>

#include "engine/base/Log.h"
#include "launch/GameApplication.h"

namespace {
std::unique_ptr<quorvane::GameApplication> application;
}

void quorvaneMain() {
    engine::log::debug("main: creating the application");
    application = std::make_unique<quorvane::GameApplication>();
}
