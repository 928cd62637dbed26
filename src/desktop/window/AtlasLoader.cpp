/*
 * Decodes the atlas pages one at a time on another thread and uploads each from the thread that
 * calls step.
 */
#include "desktop/window/AtlasLoader.h"

#include "engine/files/FileUtils.h"
#include "engine/render/PictureCache.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace quorvane::desktop {

using namespace engine;

void AtlasLoader::step(SdlRenderer& renderer) {
    const auto& pages = PictureCache::getInstance().atlasPages();
    if (decoding_.valid()) {
        // A wait of zero only asks whether the decoding is done, so step does not block.
        if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (const auto image = decoding_.get()) renderer.preload(*pages[next_], &*image);
        // A page that failed to decode is passed over too.
        ++next_;
    }
    if (next_ == pages.size()) return;
    decoding_ = std::async(std::launch::async, [file = pages[next_]->file()] {
        return Image::decode(FileUtils::getInstance().readText(file));
    });
}

}  // namespace quorvane::desktop
