#pragma once

#include <string>

#include "engine/net/Downloader.h"

namespace quorvane {

/// Promotes another of our games: one picture over the running scene, which opens a link when it is tapped.
class AdsCrossPromotion {
public:
    /// The overlay comes up when the picture has arrived, if it decodes.
    void load(const std::string& pictureUrl, const std::string& link);

    /// Every other ad makes way, and comes back.
    static void presented();
    static void dismissed();

private:
    engine::Downloader downloader_;
};

}  // namespace quorvane
