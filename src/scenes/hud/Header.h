#pragma once

#include <cstdint>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

class NumberRow;

/// The band across the top of the main scene: coins, power per second and morale.
class Header {
public:
    explicit Header(engine::Node& scene);

    /// The band's place on the screen, from which everything under it hangs.
    engine::Rect bounds() const;

    // These cost next to nothing while the values stay the same.
    void showCoins(std::int64_t tenths);
    void showPower(std::int64_t power, int morale);
    /// The morale plate, and the colour of the power digits.
    void showMorale(int morale);
    void showUnderPowered(bool underPowered);
    /// A dialog that stands over the band but cannot cover it to the screen's edges hides the figures, which would
    /// otherwise show in slivers beside and between its parts.
    void showFigures(bool shown);

    /// The band glows and the amount, in whole G as the balance shows them, drops from under it. One too long for its
    /// slot under the morale badge drops from `corner` instead, the top left of the room it may take, and is set
    /// smaller only where even that is too narrow.
    void celebrate(std::int64_t coins, engine::Vec2 corner);
    /// Where the amounts drop, across the screen under the band.
    engine::Rect payOutLane() const;
    /// Where the amounts afloat are, in screen points; empty when there are none.
    engine::Rect payOutArea() const;

private:
    void addBand();
    void addCoins();
    void addPower();

    engine::Node& scene_;
    engine::Handle<engine::MenuItemImage> headerItem;
    engine::Handle<engine::Sprite> screenGlow, moraleSprite, underPoweredSign;
    engine::Handle<NumberRow> coinLabel, powerLabel;
    /// Those still on the scene are afloat.
    std::vector<engine::Handle<NumberRow>> payOuts_;
    int moraleTens_ = -1;
    bool underPowered_ = false, figuresShown_ = true;
};

}  // namespace quorvane
