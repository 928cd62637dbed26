/*
 * Registers the methods that ask the player to accept or decline, and sends the choice back
 * through the table as a named callback. The dialogs' actions refer to the table itself, so it
 * must outlive them.
 */
#include "app/platform/Links.h"
#include "app/widgets/PlatformDialog.h"
#include "bridge/CallbackNames.h"
#include "desktop/platform/Methods.h"

namespace quorvane::desktop {

void addQuestionMethods(MethodTable& table) {
    using Text = const std::string&;

    table.on("showUserConsentDialog", [&table](Text title, Text message, Text yes, Text no) {
        const auto answer = [&table](bool given) { table.answer(callbacks::kUserConsent, given); };
        PlatformDialog::show({.title = title,
                              .message = message,
                              .choices = {{yes, std::bind_front(answer, true)}, {no, std::bind_front(answer, false)}}});
    });

    table.on("showAlert", [&table](Text tag, Text title, Text message, Text cancel, Text ok, Text url) {
        // Text is a reference, but these captures copy the strings, which the caller may have
        // destroyed by the time a button is pressed.
        const auto decline = [&table, tag] { table.answer(tag, false); };
        const auto accept = [&table, tag, url] {
            openPublishedLink(url);
            table.answer(tag, true);
        };
        PlatformDialog::show({.title = title, .message = message, .choices = {{cancel, decline}, {ok, accept}}});
    });
}

}  // namespace quorvane::desktop
