#include "engine/render/ScreenshotQueue.h"

#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"

namespace engine {

void ScreenshotQueue::write(Image image, std::string path, Callback done) {
    wait();
    writer_ = std::jthread([image = std::move(image), path = std::move(path), done = std::move(done)]() mutable {
        const std::string png = image.encodePng();
        const bool written = !png.empty() && FileUtils::getInstance().writeFile(path, png);
        Scheduler::getInstance().post([written, path, done = std::move(done)] {
            if (done) done(written, path);
        });
    });
}

void ScreenshotQueue::wait() {
    if (writer_.joinable()) writer_.join();
}

}  // namespace engine
