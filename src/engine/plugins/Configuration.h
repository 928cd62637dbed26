#pragma once

#include <string>

/// The text that configures the plug-ins. The game hands it over unread, before it initialises them. Main thread.
namespace engine::plugins {

void configure(std::string text);
const std::string& configuration();

}  // namespace engine::plugins
