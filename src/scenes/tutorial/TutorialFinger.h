#pragma once

#include "engine/Fwd.h"

namespace quorvane {

/// The hand that shows where to tap. It follows `Game::tutorialHintStep`, which the controls move on as they are used.
class TutorialFinger {
public:
    explicit TutorialFinger(engine::Node& scene);

    void update(int status);

private:
    struct Move;

    static const Move* findMove(int status, int step);
    void start(const Move& move);

    const Move* current_ = nullptr;
    /// Stays on the control, which may be moving. The finger is its child and glides towards it.
    engine::Handle<engine::Node> aim_;
    engine::Handle<engine::Sprite> fingerSprite;
};

}  // namespace quorvane
