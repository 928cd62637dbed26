#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/action/Action.h"

namespace quorvane {

class TitleScene;

/// Shows the summoned spirits over the field. The battle decides when one comes and what its hit does.
class SummonStage {
public:
    explicit SummonStage(TitleScene& scene);

    /// The spirit rises from the altar and fires its shot. Nothing happens while one is there already.
    void showSpirit();
    /// The crystal dragon's full-screen show. It calls the scene's `deulSummonDamage` and then its `endSummon`.
    void showDragon();
    void clearDragon();
    /// The dragon's titles on the screen while they show, into `boxes`.
    void collectTitles(std::vector<engine::Rect>& boxes) const;

private:
    void addDragonBackdrop();
    void addDragonFigure(float climbSeconds);
    void addDragonTitles();
    void addMagicCircle(float climbSeconds);

    TitleScene& scene_;
    bool summonSpActive = false;
    engine::Handle<engine::Node> summonEffectLayer;
    std::vector<engine::Handle<engine::Sprite>> titles_;
    engine::Action summonInAnimation, summonOutAnimation, magicAnimation;
};

}  // namespace quorvane
