#pragma once

#include "bridge/Listeners.h"
#include "engine/scene/Scene.h"

namespace quorvane {

/// An empty scene that stands while the platform asks for consent. Push it; it stores the answer and pops itself.
class ConsentScene final : public engine::Scene, public UserConsentListener {
public:
    static engine::Handle<ConsentScene> create() { return std::make_shared<ConsentScene>(); }
    ConsentScene() : Scene("ConsentScene") {}

    void onEnter() override;
    void onExit() override;
    void onUserConsentResult(bool given) override;
};

}  // namespace quorvane
