#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The coins and crystals that leap from a reward and fly up to the header. The coins are only for show; each
/// crystal is the player's when it arrives.
class RewardParticles {
public:
    RewardParticles(engine::Handle<engine::Node> field, engine::Handle<engine::ScrollView> view);

    /// From a fireball that was shot down.
    void scatterCoins(engine::Vec2 point);
    /// From the boss, once the summon's effect has played. Shakes the field.
    void burstAfterSummon(engine::Vec2 boss, float bossHeight);
    /// From the boss, at once. Ends any shaking.
    void burstNow(engine::Vec2 boss, float bossHeight, bool coinsOnly);

private:
    struct Burst {
        engine::Vec2 origin;
        float bossHeight;
        bool withCrystals;
        float wait, waitPerParticle;
        float shake;
    };

    void burst(const Burst& burst);
    engine::Sprite& addParticle(bool crystal, engine::Vec2 position);
    void ptsEffectCollitionCallback(engine::Node& particle, float shake) const;
    static void removeSpriteCallback(engine::Node& particle);
    static void keepCrystal();

    engine::Handle<engine::Node> battleNode;
    engine::Handle<engine::ScrollView> scrollView;
};

}  // namespace quorvane
