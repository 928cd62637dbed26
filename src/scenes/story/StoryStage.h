#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Fwd.h"

/// What the opening and the endings put on the screen besides their text.
namespace quorvane::story {

/// The dark cloth behind everything else.
void addBackdrop(engine::Node& stage);

/// In the middle of the screen, not yet to be seen.
engine::Handle<engine::Sprite> addPicture(engine::Node& stage, std::string_view path);

/// Above the picture's right corner. `directory` is the prefix of its pictures.
void addSkipButton(engine::Node& stage, const std::string& directory, std::function<void()> skip);

}  // namespace quorvane::story
