#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace quorvane {

/// The first banner or web-view slot with that id, or null.
template <class Ad>
Ad* findById(const std::vector<std::unique_ptr<Ad>>& ads, int id) {
    const auto found = std::ranges::find(ads, id, &Ad::getId);
    return found != ads.end() ? found->get() : nullptr;
}

}  // namespace quorvane
