#pragma once

#include "engine/scene/Node.h"
#include "engine/store/Preferences.h"

namespace quorvane {

class MainScreen;

/// The key of the text that says why the game cannot be saved.
const char* saveFailureReasonKey(engine::SaveFailure failure);

/// Tells the player, for as long as the saves fail, that the game cannot be saved and why. It stands over the field,
/// above the footer, or over the casino's stage, narrow enough to leave the buttons down either side free, and takes
/// no taps.
class SaveNotice : public engine::Node {
public:
    static engine::Handle<SaveNotice> create(const MainScreen& screen);
    explicit SaveNotice(const MainScreen& screen);

    void update(float dt) override;

private:
    void addPlate();
    void show(engine::SaveFailure failure);

    /// Which holds it: the notice moves out of the casino's way.
    const MainScreen& screen_;
    engine::Handle<engine::Label> headline_, body_;
    engine::SaveFailure shown_ = engine::SaveFailure::none;
};

}  // namespace quorvane
