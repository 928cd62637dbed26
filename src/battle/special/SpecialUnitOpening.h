#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The full-screen cut-in that announces a special unit.
class SpecialUnitOpening {
public:
    /// The node for the main scene to add.
    engine::Handle<engine::Node> init();
    void startOpening(int kind) { superHero(kind); }
    /// In seconds; 0 until the first cut-in.
    float getOpeningUseTime() const { return useTime; }

private:
    void superHero(int kind);
    engine::Sprite& addUnseen(const char* path, int z);

    engine::Handle<engine::Node> root;
    float useTime = 0;
};

}  // namespace quorvane
