#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/Stage.h"

namespace test {

/// Whether a picture of that path, or exactly that text, is on the screen.
inline bool sees(Stage& stage, const std::string& name) {
    return std::ranges::count(stage.look(), name, &engine::Sighting::name) > 0;
}

/// Taps the middle of that picture or text.
inline void tapOn(Stage& stage, const std::string& name) {
    const auto sightings = stage.look();
    const auto found = std::ranges::find(sightings, name, &engine::Sighting::name);
    ASSERT_NE(found, sightings.end()) << name << " is not on the screen";
    stage.tap(found->area.center());
}

}  // namespace test
