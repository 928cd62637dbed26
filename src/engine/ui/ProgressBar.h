#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a share of a picture, from its left edge. It starts empty.
class ProgressBar : public Sprite {
public:
    static Handle<ProgressBar> create(std::string_view path);
    using Sprite::Sprite;

    /// Kept within 0 to 100.
    void setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color color) const override;

private:
    float percentage_ = 0;
};

}  // namespace engine
