#pragma once

#include <cstdint>
#include <optional>

#include "app/Limits.h"
#include "app/widgets/CommonDialog.h"
#include "engine/scene/Node.h"
#include "scenes/RewardedAdListener.h"

namespace quorvane {

/// Offers the crystal summon, and a video that pays crystals. Its widgets exist only while it is open.
class CrystalDialog final : public RewardedAdListener {
public:
    engine::Handle<engine::Node> root;

    // The dialog and the summon (CrystalDialog.cpp).

    void initDialog() { root = engine::Node::create(); }
    void show(bool animated);
    void hide(bool animated);
    void setup();
    /// Shows the balance, and whether it is enough.
    void updateDialog();
    static constexpr int getSummonPrice() { return kCrystalSummonPrice; }
    void btnCloseCallBack();
    void btnSummonCallBack();
    void btnEmptyCallBack() {}

    // The video and its reward (CrystalVideo.cpp).

    /// For every frame while the dialog is open.
    void updateVideoTime();
    /// Offers the video if there is one and its time has come.
    void checkAdsVideo();
    void btnVideoCallBack();
    void setupRewardDialog();
    void showRewardDialog() { rewardDialog_.showWithOutRemove(); }
    void btnRewardCallBack();

    void onAdsVideoReady() override;
    void onAdsVideoReward() override { rewardEarned_ = true; }
    void onAdsVideoClosed() override;

private:
    struct Widgets {
        engine::Handle<engine::Sprite> panel;
        engine::Handle<engine::Menu> buttons;
        engine::Handle<engine::Node> priceRow;
        engine::Handle<engine::Label> crystalCount, priceMessage, countdown;
        engine::Handle<engine::MenuItemImage> summonButton, videoButton;
        std::optional<std::int64_t> countdownShown;
    };

    static engine::Handle<engine::Label> addLabel(engine::Node& parent, std::string_view text, float size,
                                                  engine::Vec2 position, engine::Vec2 anchor);
    /// A button that cannot be used is greyed out.
    static void setUsable(engine::MenuItemImage& button, bool usable);
    void addSummonOffer();
    void addVideoOffer();
    void removeWidgets();
    void grantReward();

    bool open_ = false;
    bool rewardEarned_ = false;
    Widgets widgets_;
    CommonDialog rewardDialog_;
};

}  // namespace quorvane
