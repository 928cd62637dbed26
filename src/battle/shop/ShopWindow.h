#pragma once

#include <array>
#include <functional>

#include "battle/shop/Page.h"
#include "engine/Fwd.h"

namespace quorvane {

/// The shop's window: lays a page out and moves. It knows nothing of what is sold.
class ShopWindow {
public:
    using Callback = std::function<void()>;

    /// Joins `parent` at the centre of the screen, over a darkening backdrop.
    void build(engine::Node& parent, Callback onPurchase, Callback onClose);

    void display(const shop::Page& page);
    void setAffordable(bool affordable);

    void zoomIn();
    /// `done` is dropped if the window opens again or is stopped first.
    void zoomOut(Callback done);
    void shake();
    void stop();

private:
    void addTexts();
    void addButtons(Callback onPurchase, Callback onClose);
    void displayPrice(const shop::Page& page);

    /// The usual window's size, by which every page is laid out.
    engine::Size size_;
    engine::Handle<engine::Node> windowNode;
    engine::Handle<engine::Sprite> windowSprite, pictureSprite, titleSprite;
    std::array<engine::Handle<engine::Label>, shop::kTextRows> headLabels, bodyLabels;
    engine::Handle<engine::Label> messageLabel, priceLabel, currencyLabel;
    engine::Handle<engine::Sprite> pricePlate_;
    engine::Handle<engine::MenuItemImage> purchaseButton;
};

}  // namespace quorvane
