#pragma once

#include <atomic>

#include "engine/base/Installable.h"

namespace engine {

/// Hears what became of the `ReviewPrompt`, possibly on a thread of the plug-in.
class ReviewPromptListener {
public:
    virtual ~ReviewPromptListener() = default;

    virtual void onDisplayAlert() = 0;
    virtual void onDeclineToRate() = 0;
    virtual void onRate() = 0;
    virtual void onRemindLater() = 0;
};

/// The platform's own request for a rating.
class ReviewPrompt : public Installable<ReviewPrompt> {
public:
    void setListener(ReviewPromptListener* listener) { listener_ = listener; }
    virtual void init() {}
    /// Without `force` the plug-in decides whether this is a good moment.
    virtual void show(bool /*force*/) {}

protected:
    ReviewPromptListener* listener() const { return listener_; }

private:
    std::atomic<ReviewPromptListener*> listener_ = nullptr;
};

}  // namespace engine
