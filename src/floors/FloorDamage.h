#pragma once

#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

/// How a floor looks after a fireball: blasts, cries for help, and a plate to tap for the repair.
class FloorDamage {
public:
    /// `y` is the height of the blasts, `ceiling` where the floor above has its tab, which the cries keep under.
    FloorDamage(engine::Handle<engine::Node> effects, float y, float ceiling);

    void show(bool withSound);
    void clear();

    void press(engine::Vec2 point, float offsetY);
    void drag(engine::Vec2 point);
    /// Whether the touch was a tap on the plate.
    bool release(engine::Vec2 point);
    /// A touch that never ended taps nothing.
    void cancel() { platePressed = false; }
    /// Whether the plate shows under any of that box of the screen.
    engine::Rect plateBox() const;
    /// The cries that would meet any of those boxes of the screen wait unseen, crying on, until they are clear.
    void hideCriesMeeting(const std::vector<engine::Rect>& screenBoxes);

    /// Lets the sprite rise and thin out like smoke, again and again.
    static void smokeAnCallback(engine::Sprite& sprite);
    /// Lets the sprite burn as a fire of that type.
    static void fireAnCallback(engine::Sprite& sprite, int type);

private:
    void addRuins();
    void addExplosions(bool withSound);
    void addCaptions();
    /// As many as there are cries, or all the room holds.
    std::vector<engine::Vec2> captionPlaces(engine::Size cry) const;

    engine::Handle<engine::Node> effectsNode;
    engine::Handle<engine::Sprite> damagePlate;
    std::vector<engine::Handle<engine::Sprite>> cries_;
    float y_, ceiling_;
    bool platePressed = false;
    engine::Vec2 pressPoint;
};

/// One of the two pictures of a blast, at random.
engine::Handle<engine::Sprite> createExplosion();

}  // namespace quorvane
