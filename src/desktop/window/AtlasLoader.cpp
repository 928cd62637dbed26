#include "desktop/window/AtlasLoader.h"

#include "engine/files/FileUtils.h"
#include "engine/render/PictureCache.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace quorvane::desktop {

using namespace engine;

AtlasLoader::AtlasLoader() : waiting_(PictureCache::getInstance().atlasPages()) {}

void AtlasLoader::step(SdlRenderer& renderer) {
    if (decoding_.valid()) {
        if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (const auto image = decoding_.get()) renderer.preload(*waiting_.back(), &*image);
        waiting_.pop_back();
    }
    if (waiting_.empty()) return;
    decoding_ = std::async(std::launch::async, [file = waiting_.back()->file()] {
        return Image::decode(FileUtils::getInstance().readText(file));
    });
}

}  // namespace quorvane::desktop
