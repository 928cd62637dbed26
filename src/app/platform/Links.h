#pragma once

#include <string>

namespace quorvane {

/// Opens a link from the text tables, unless nobody has filled in its host yet.
void openPublishedLink(const std::string& address);

}  // namespace quorvane
