#pragma once

#include "engine/scene/Node.h"
#include "engine/store/Preferences.h"

namespace quorvane {

/// The key of the text that says why the game cannot be saved.
const char* saveFailureReasonKey(engine::SaveFailure failure);

/// Tells the player, for as long as the saves fail, that the game cannot be saved and why, whatever screen is up.
/// It lies in the director's overlay, in the strip along the foot of the screen that every screen leaves to the
/// banner, so that it stands over nothing that is read or tapped; it takes no taps itself.
class SaveNotice : public engine::Node {
public:
    /// Where it goes among what the overlay holds: over the banner, whose place it takes, and under all that the
    /// platform shows in front of the game.
    static constexpr int kOverlayZ = -2;

    static engine::Handle<SaveNotice> create();

    void update(float dt) override;

    /// The game says, as it closes, that the progress since the last save is lost. From then on the notice says only
    /// why the game cannot be saved, and no longer that it will be as soon as it can be, which that message belies.
    static void stopPromising();

private:
    void show(engine::SaveFailure failure);
    /// One line, made small enough for the strip where it is long.
    void addLine(const std::string& text, const std::string& font, float size, engine::Color color, float y);

    engine::SaveFailure shown_ = engine::SaveFailure::none;
    bool promising_ = true;
};

}  // namespace quorvane
