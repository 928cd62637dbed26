#include "bridge/CallbackNames.h"
#include "desktop/platform/Methods.h"
#include "desktop/platform/PlatformDialog.h"
#include "engine/net/Url.h"

namespace quorvane::desktop {
namespace {

/// The text tables hold the reserved example domain until a publisher fills in real addresses.
bool hasHost(const std::string& url) {
    const std::string host = engine::url::host(url);
    return !host.empty() && host != "example.com";
}

}  // namespace

void addQuestionMethods(MethodTable& table) {
    using Text = const std::string&;

    table.on("showUserConsentDialog", [&table](Text title, Text message, Text yes, Text no) {
        const auto answer = [&table](bool given) { table.answer(callbacks::kUserConsent, given); };
        PlatformDialog::show({.title = title,
                              .message = message,
                              .choices = {{yes, std::bind_front(answer, true)}, {no, std::bind_front(answer, false)}}});
    });

    table.on("showAlert", [&table](Text tag, Text title, Text message, Text cancel, Text ok, Text url) {
        const auto decline = [&table, tag] { table.answer(tag, false); };
        const auto accept = [&table, tag, url] {
            if (hasHost(url)) engine::openUrl(url);
            table.answer(tag, true);
        };
        PlatformDialog::show({.title = title, .message = message, .choices = {{cancel, decline}, {ok, accept}}});
    });
}

}  // namespace quorvane::desktop
