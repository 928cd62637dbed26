#pragma once

#include <functional>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"

namespace quorvane {

/// A button that reports a long press, can grow as a whole under the finger, and can let touches beside its
/// picture's polygon pass.
class SmartButton : public engine::Button {
public:
    using Listener = std::function<void(engine::Node&)>;
    /// Files and the frames of sprite sheets are found through the same cache, so either kind finds both.
    enum class TextureResType { file, spriteFrame };

    static engine::Handle<SmartButton> create();
    static engine::Handle<SmartButton> create(const std::string& normalImage, const std::string& selectedImage = {},
                                              const std::string& disableImage = {},
                                              TextureResType texType = TextureResType::file);
    using Button::Button;

    /// Adds the zoom scale to the button's own scale while it is pressed, in place of zooming its picture.
    void setSmartScale(bool enabled);

    /// A second at first.
    void setLongPressTriggerTime(float seconds) { longPressTriggerTime_ = seconds; }
    /// Called once, when the trigger time has passed.
    void addLongPressEventOnceListener(Listener listener) { onLongPressBegan_ = std::move(listener); }
    /// Called in every later frame of the press.
    void addLongPressEventListener(Listener listener) { onLongPress_ = std::move(listener); }
    void longPressTimer(float dt);
    void longPress(float dt);

    /// Takes the polygon of the normal picture as it is now.
    void setIgnoreTransparent(bool ignore);
    bool isIgnoreTransparent() const { return ignoresTransparent_; }
    bool hitTest(engine::Vec2 world) const override;
    bool isPointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) const {
        return engine::isPointInTriangle(p, a, b, c);
    }

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void endPress();

    bool smartScale_ = false;
    /// The scale to go back to, while a press has changed it.
    std::optional<engine::Vec2> savedScale_;
    float longPressTriggerTime_ = 1;
    float longPressCountdown_ = 1;
    Listener onLongPress_, onLongPressBegan_;
    bool ignoresTransparent_ = false;
    engine::Mesh hitPolygon_;
};

}  // namespace quorvane
