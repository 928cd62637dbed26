#pragma once

#include "engine/plugins/ReviewPrompt.h"

namespace quorvane::desktop {

/// Asks for a rating in a dialog: only when told to, and once a run unless forced.
class LocalReviewPrompt final : public engine::ReviewPrompt {
public:
    void show(bool force) override;

private:
    void report(void (engine::ReviewPromptListener::*event)()) const;

    bool asked_ = false;
};

}  // namespace quorvane::desktop
