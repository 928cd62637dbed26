#pragma once

#include <string>

namespace quorvane::desktop {

/// The lower-case language and upper-case country of the system's locale: "en" and "" when it names none.
std::string systemLanguage();
std::string systemCountry();

struct PlatformOptions {
    std::string language = systemLanguage();  ///< The host passes the same to `engine::Application`.
    std::string country = systemCountry();
};

/// Puts the desktop in the place of the phone's Java class and plug-ins. Call once the settings are loaded and the
/// data directory is set, before the game launches.
void installPlatform(const PlatformOptions& options);

/// Ends the app session, so that the next return to the foreground counts as a fresh one.
void platformEnteredBackground();

}  // namespace quorvane::desktop
