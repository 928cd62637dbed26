#pragma once

#include <memory>

#include "battle/OwedEnding.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "scenes/victory/BattleSummary.h"

namespace quorvane {

/// The victory panel over a still of the field, pushed after every kill. Leaving it may lead on to the review prompt
/// or an ending.
class KillBossScene final : public engine::Layer {
public:
    /// `ceiling` is the bottom of the header in the picture of the field, which the panel stays under, and `column`
    /// the box of the buttons down its left edge, which the panel leaves whole.
    static engine::Handle<engine::Scene> scene(const engine::Handle<engine::Picture>& field, float ceiling,
                                               const engine::Rect& column);

    /// Builds the screen over that picture.
    void loadSp(const engine::Handle<engine::Picture>& field, float ceiling, const engine::Rect& column);

    void onEnter() override;
    void update(float dt) override;

    void cancelBtnCallback();
    void captureBtnCallback();
    void saveFileComplete(bool succeeded, const std::string& path);
    /// Only the first call counts.
    void gotoMain();

    /// At the main scene's first entry in a run: plays, from its start, the ending that a kill earned if the last run
    /// ended before it was seen, and does what leaving the victory screen would have done if that never happened.
    /// Answers whether an ending was pushed; on any later entry, none is.
    static bool playOwedEnding();

private:
    void init();
    void initDesc();
    void initScene(float ceiling, const engine::Rect& column);
    void addHeading(engine::Node& window);
    void addButtons(engine::Node& window);
    void addRows(engine::Node& window);
    void endVictoryMusic();
    static void leadOn();
    static void playEnding(Ending ending);

    engine::Handle<engine::Sprite> screenshot;
    engine::Handle<engine::MenuItemImage> closeButton_;
    /// Says that a screenshot could not be written.
    BattleSummary summary_;
    float victoryMusicTime = 0;
    bool victoryMusicPlaying = false;
    /// The buttons wait while the screenshot is being written.
    bool capturing_ = false;
    bool left_ = false;
};

}  // namespace quorvane
