#pragma once

#include "engine/scene/Scene.h"
#include "scenes/story/StoryText.h"

namespace quorvane {

/// How the Dawn Crystal was lost, in five pictures. Shown at every start until it was watched or skipped.
class OpeningScene final : public engine::Layer {
public:
    static engine::Handle<engine::Scene> scene();

    void setDesc();
    /// Lays the lines out afresh and plays the current page.
    void createTxtLabel();
    void nextCallback();
    /// Also the end of the last page, without the sound.
    void skipBtnCallback(bool withSound);
    void gotoMain();

private:
    static constexpr int kPages = 5;

    void init();
    void addPictures();

    std::array<engine::Handle<engine::Sprite>, kPages> pictures_;
    StoryText text_;
    int page_ = 0;
    bool left_ = false;
};

}  // namespace quorvane
