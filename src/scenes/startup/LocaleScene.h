#pragma once

#include "app/LocaleManager.h"
#include "engine/scene/Scene.h"

namespace quorvane {

/// The choice of language, shown at every start until one is made.
class LocaleScene final : public engine::Scene {
public:
    static engine::Handle<LocaleScene> create();
    LocaleScene() : Scene("LocaleScene") {}

    void onExitTransitionDidStart() override;

    /// Only the first choice counts.
    void switchBtnCallback(LanguageCode language);
    void switchBtnCallbacksh() { switchBtnCallback(kSimplifiedChinese); }
    void switchBtnCallbackzh() { switchBtnCallback(kTraditionalChinese); }
    void gototitle();

private:
    void init();
    void addButtons(engine::Vec2 first);
    void addPrompts(engine::Vec2 first);

    bool left_ = false;
};

}  // namespace quorvane
