#pragma once

#include <future>
#include <optional>

#include "engine/render/Image.h"

namespace engine {
class SdlRenderer;
}

namespace quorvane::desktop {

/// Gets the atlases onto the graphics card behind the splash screen, so that no later frame waits for one.
class AtlasLoader {
public:
    /// Uploads the page that has been decoded in the background, if there is one, and starts on the next.
    void step(engine::SdlRenderer& renderer);

private:
    std::size_t next_ = 0;
    std::future<std::optional<engine::Image>> decoding_;
};

}  // namespace quorvane::desktop
