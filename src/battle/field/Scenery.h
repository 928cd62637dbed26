#pragma once

#include <array>

#include "engine/Fwd.h"

namespace quorvane {

/// The land that the battle is fought on: the bastion's gate, the road, and the citadel at its end.
class Scenery {
public:
    enum class Background { road, rareBoss, hiddenBoss };

    static Background backgroundOf(int bossType);
    explicit Scenery(engine::Node& battleNode);

    /// Lies over the citadel's picture, and moves with it.
    engine::Node& citadelOverlay() const { return *groundTopOverlay; }
    /// Moves the citadel to the end of the open floors.
    void placeCitadel();
    void ShowBG(Background kind);

private:
    void addBastion(engine::Node& battleNode);
    void fadeInAbyss();

    engine::Handle<engine::Node> backgroundNode, groundTopOverlay;
    engine::Handle<engine::Sprite> groundTop;
    std::array<engine::Handle<engine::Sprite>, 31> groundTiles;
    Background backgroundKind = Background::road;
};

}  // namespace quorvane
