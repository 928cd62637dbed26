#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "scenes/victory/BattleSummary.h"

namespace quorvane {

/// The victory panel over a still of the field, pushed after every kill. Leaving it may lead on to the review prompt
/// or an ending.
class KillBossScene final : public engine::Layer {
public:
    /// `ceiling` is the bottom of the header in the picture of the field, which the panel stays under.
    static engine::Handle<engine::Scene> scene(const engine::Handle<engine::Picture>& field, float ceiling);

    /// Builds the screen over that picture.
    void loadSp(const engine::Handle<engine::Picture>& field, float ceiling);

    void onEnter() override;
    void update(float dt) override;

    void cancelBtnCallback();
    void captureBtnCallback();
    void saveFileComplete(bool succeeded, const std::string& path);
    /// Only the first call counts.
    void gotoMain();

    /// Plays the ending that a kill earned if the game ended before its victory screen was left, and does what
    /// leaving that screen would have done. Answers whether an ending was pushed.
    static bool playOwedEnding();

private:
    void init();
    void initDesc();
    void initScene(float ceiling);
    void addHeading(engine::Node& window);
    void addButtons(engine::Node& window);
    void addRows(engine::Node& window);
    void endVictoryMusic();
    static void leadOn();
    static bool playEarnedEnding();

    engine::Handle<engine::Sprite> screenshot;
    engine::Handle<engine::MenuItemImage> closeButton_;
    BattleSummary summary_;
    float victoryMusicTime = 0;
    bool victoryMusicPlaying = false;
    /// The buttons wait while the screenshot is being written.
    bool capturing_ = false;
    bool left_ = false;
};

}  // namespace quorvane
