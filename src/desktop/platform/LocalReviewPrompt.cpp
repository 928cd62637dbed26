/*
 * Puts a question with three choices to the player and passes the chosen one on to the prompt's
 * listener. The display event is sent by show itself, once the dialog has been requested. The
 * choices hold a bare this, so the prompt must outlive its dialog.
 */
#include "desktop/platform/LocalReviewPrompt.h"

#include <utility>

#include "app/LocaleManager.h"
#include "app/platform/StorePage.h"
#include "app/widgets/PlatformDialog.h"

namespace quorvane::desktop {

using engine::ReviewPromptListener;

void LocalReviewPrompt::show(bool force) {
    // The exchange stands first so that a forced call sets the flag too: after show(true), a later
    // show(false) stops here.
    if (std::exchange(asked_, true) && !force) return;

    const auto rate = [this] {
        openStorePage();
        report(&ReviewPromptListener::onRate);
    };
    PlatformDialog::show({.title = LocalizedString("TEXT_APP_NAME"),
                          .message = LocalizedString("TEXT_DESKTOP_REVIEW_ASK"),
                          .choices = {{LocalizedString("TEXT_DESKTOP_REVIEW_RATE"), rate},
                                      {LocalizedString("TEXT_DESKTOP_REVIEW_LATER"),
                                       [this] { report(&ReviewPromptListener::onRemindLater); }},
                                      {LocalizedString("TEXT_DESKTOP_REVIEW_NEVER"),
                                       [this] { report(&ReviewPromptListener::onDeclineToRate); }}}});
    report(&ReviewPromptListener::onDisplayAlert);
}

void LocalReviewPrompt::report(void (ReviewPromptListener::*event)()) const {
    if (ReviewPromptListener* target = listener()) (target->*event)();
}

}  // namespace quorvane::desktop
