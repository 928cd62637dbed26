/*
 * Holds one text for the whole program, empty until `configure` replaces it; `configuration`
 * returns a reference, not a copy.
 */
#include "engine/plugins/Configuration.h"

#include <utility>

namespace engine::plugins {
namespace {

std::string configurationText;

}  // namespace

void configure(std::string text) {
    configurationText = std::move(text);
}

const std::string& configuration() {
    return configurationText;
}

}  // namespace engine::plugins
