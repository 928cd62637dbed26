#pragma once

#include "app/widgets/CommonDialog.h"
#include "battle/OwedEnding.h"
#include "engine/scene/Scene.h"
#include "scenes/story/StoryText.h"

namespace quorvane {

/// One of the two endings, pushed by the kill screen. Ending A follows the Dark Lord's fall and closes with Pipa's
/// news of the rare bosses. Ending B, the true one, follows the Last Dark Lord's and returns by itself.
/// Either stays owed until it is seen, told to its last word or skipped: one cut short plays again from its start.
class EndingScene final : public engine::Layer {
public:
    /// Plays the ending that the kill earned, as `owedEnding` decided it: ending B for the Last Dark Lord's, ending A
    /// for the Dark Lord's. The scene never decides again, so that what it plays and stores agrees with what the kill
    /// unlocked.
    static engine::Handle<engine::Scene> scene(Ending ending);

    void onEnter() override;
    void update(float dt) override;

    void setupEndDesc(int textPage);
    void setupEndDescCallBack(int textPage) { setupEndDesc(textPage); }
    void fadeOutTextCallBack();
    /// Turns the page of text that runs by itself, until `setupEndDesc` takes over.
    void nextCallback();
    void showSecDlgCallBack();
    /// Only the first call leaves.
    void skipBtnCallback(bool withSound);
    void dlgCloseBtnCallback() { skipBtnCallback(false); }
    void gotoMain();

private:
    static constexpr int kPages = 4;

    void setUpEndingA();
    void setUpEndingB();
    void setDesc();
    void setEndingBDesc();
    /// The lines alone.
    void createTxtLabel2();
    /// The lines, with their first page running by itself.
    void createTxtLabel();
    void playChainPage();

    /// The page's lines come in, stay for `seconds` from the first one, and start to fade.
    engine::Action narrate(int textPage, float seconds);
    /// A picture comes up, its page is told, and both fade away.
    engine::Action stillPage(int textPage);

    engine::Handle<engine::Sprite> picture, loopPicture, finalPicture;
    std::array<int, kPages> lineCounts{};
    StoryText text_;
    int chainPage = 0;
    bool leaving = false;
    bool trueEnding_ = false;
    CommonDialog closingDialog;
};

}  // namespace quorvane
