#pragma once

#include <functional>
#include <optional>

#include "engine/Fwd.h"

namespace quorvane {

/// A panel that waits beyond the field's right edge and is pulled in by a tab, with a tap or a drag.
class Drawer {
public:
    /// How far it slides on a phone.
    static constexpr float kTravel = 580;
    /// How far it slides here: on a broader screen it goes on until it stands where it would on a phone, measured
    /// from the middle, so that it covers the altar as a phone's does and its tab stays by the panel's side.
    static float travel();

    /// Shut, at the right edge, for the owner to put at its height.
    static engine::Handle<engine::Sprite> createTab();
    /// `slider` stands at the field's origin and carries everything that slides, `panel` among it.
    Drawer(engine::Handle<engine::Node> slider, engine::Handle<engine::Node> panel, engine::Handle<engine::Sprite> tab);

    bool isOpen() const { return open_; }
    /// Shut and come to rest there, beyond the field's right edge: set once a slide shut has ended, and cleared as a
    /// slide or a finger moves it.
    bool isAtRestShut() const { return restsShut_; }
    /// What it covers of the screen: where the panel and its tab stand now, sliding either way, and while it is open
    /// all that they will cover once it is in; the panel alone, beyond the right edge, while it is shut.
    engine::Rect coverBox() const;
    /// Where the panel stands in the field once it has slid open, from the moment it starts to; nothing while it is
    /// shut or closing.
    std::optional<engine::Rect> openBox() const;
    /// Sounds only when it changes the state.
    void slide(bool close, std::function<void()> done);

    /// Takes hold if the finger is on the tab or the panel, unless the tab is hidden or sliding.
    void press(engine::Vec2 point, float offsetY);
    void drag(engine::Vec2 point);
    /// Whether the drawer should now close or open; nothing when it was not held.
    std::optional<bool> release(engine::Vec2 point);
    /// Lets go of a touch that never ended, as a release would that changes nothing: the state to slide back to,
    /// where the finger may have left it; nothing when it was not held.
    std::optional<bool> cancel();

private:
    enum class Grip { none, tab, panel };

    float tabX(float sliderX) const;

    engine::Handle<engine::Node> slider_, panel_;
    engine::Handle<engine::Sprite> tab_;
    bool open_ = false;
    bool restsShut_ = true;
    Grip dragMode = Grip::none;
    engine::Vec2 pressPoint;
};

}  // namespace quorvane
