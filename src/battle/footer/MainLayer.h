#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "battle/footer/CrystalButton.h"
#include "battle/footer/FooterScenery.h"
#include "battle/footer/PowerBar.h"
#include "battle/footer/SummonEffect.h"
#include "battle/footer/SummonPanel.h"
#include "floors/Drawer.h"

namespace quorvane {

/// The foot of the field: the altar and its summons, the crystal, and the summon panel.
class MainLayer {
public:
    enum class Status { idle, summoning, firing, finishing, chargeLeft };
    static constexpr int kBirthPointCount = 6;

    // The courtyard (MainLayer.cpp).

    void init(engine::Node& battleNode);
    void update(float dt);

    /// Stores the type, and drops any charge.
    void changeCannon(int type);
    std::int64_t getAttackBySecond() const;
    /// Birth point `index` of the footer's soldiers.
    engine::Vec2 getAIVec2(int index) const { return birthPoints.at(index); }
    /// Lays the birth points out around the middle of the screen.
    void setAIPos();
    /// The area that the crew keeps out of.
    float getCannonSizeW() const;
    float getCannonSizeH() const;
    void setTouchEnable(bool enabled);

    // Summoning (MainLayerSummon.cpp). The footer only fires: the main scene sees the status and hits the boss.

    /// A tap on the altar.
    void cannonbtnCallback();
    void btnCrystalCallBack();
    void summonMonster(bool crystal);
    Status getStatus() const { return status; }
    void resetStatus() { status = Status::idle; }
    /// Takes one picture out of the running effect.
    static void removeSpriteCallback(engine::Node& sprite);

    // The summon panel (MainLayerPanel.cpp).

    /// Slides the panel shut or open.
    void setEnableMenu(bool close);
    const Drawer& drawer() const { return *drawer_; }
    /// Slides it the other way.
    void enableMenubtnCallback();
    /// The panel's two buttons, which ask for the shop.
    void upgradeBtnCallback();
    void autoDefenseBtnCallback();
    /// With thousands separators.
    static std::string getStringByScore(std::int64_t value);

    /// `offsetY` is how far the field is scrolled.
    bool onTouchBegan(const engine::Touch& touch, float offsetY);
    void onTouchMoved(const engine::Touch& touch, float offsetY);
    void onTouchEnded(const engine::Touch& touch, float offsetY);
    void onTouchCancelled(const engine::Touch& touch, float offsetY);

private:
    void addAltar();
    /// The open panel covers the altar, which then stays off whatever is asked.
    void enableAltar(bool enabled);

    void shake();
    void setFireCallback();
    void addCannonFire();
    void disableCannonCallback(bool crystal);
    void idleCannonCallback(bool crystal);

    /// Builds the panel.
    void upgrade(engine::Node& battleNode);
    void changeCannonSp(int type);
    void enableMenuFinishCallback() { touchEnabled = true; }

    /// The courtyard, which shakes under a tap.
    engine::Handle<engine::Node> footerNode_;
    /// Runs the steps of a summon, which no tap may stop.
    engine::Handle<engine::Node> timeline_;
    engine::Handle<engine::Menu> altarMenu_;
    engine::Handle<engine::MenuItemImage> altar_;
    FooterScenery scenery_;
    CrystalButton crystal_;
    PowerBar powerBar_;
    SummonEffect effect_;
    SummonPanel panel_;
    std::optional<Drawer> drawer_;

    std::array<engine::Vec2, kBirthPointCount> birthPoints;
    Status status = Status::idle;
    int cannonType = 1;
    /// Whether the panel can be taken hold of.
    bool touchEnabled = false;
};

}  // namespace quorvane
