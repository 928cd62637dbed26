#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A control that follows touches by itself, without a menu. Anchored at its centre; its colour and opacity pass to
/// its children.
class Widget : public Node {
public:
    Widget();

    /// Called when a touch that began on the widget ends on it.
    void addClickEventListener(std::function<void()> listener) { onClick_ = std::move(listener); }
    /// Touches pass through a disabled widget.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Whether it takes touches at all; its looks stay.
    void setTouchEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::swallow : TouchMode::none); }
    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    bool stopsTouchAt(Vec2 world) const override {
        return getTouchMode() == TouchMode::swallow && enabled_ && hitTest(world);
    }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    /// Calls the one of the three that fits.
    void showPressState();

private:
    void setPressed(bool pressed);

    std::function<void()> onClick_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
