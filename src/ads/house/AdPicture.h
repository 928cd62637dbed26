#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace quorvane {

/// A downloaded picture, standing on its position. It comes in any size, so it is shrunk to the room that it has.
inline engine::Handle<engine::Sprite> createAdPicture(engine::Handle<engine::Picture> picture, engine::Size room) {
    auto sprite = engine::Sprite::create(std::move(picture));
    const float scale = std::min({1.0f, room.width / sprite->width(), room.height / sprite->height()});
    sprite->setContentSize({sprite->width() * scale, sprite->height() * scale});
    sprite->setAnchorPoint(engine::anchors::bottom);
    return sprite;
}

}  // namespace quorvane
