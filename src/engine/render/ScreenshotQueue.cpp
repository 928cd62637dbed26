/*
 * Encodes a screenshot as PNG and writes it on a worker thread, then posts the outcome to the
 * scheduler, whether it succeeded or not. `writer_` holds the one worker, which `wait` joins.
 */
#include "engine/render/ScreenshotQueue.h"

#include <cerrno>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

bool encodeAndWrite(const Image& image, const std::string& path) {
    const std::string png = image.encodePng();
    if (png.empty()) {
        log::warning("cannot write the screenshot {}: there is no picture of the screen", path);
        return false;
    }
    if (!FileUtils::getInstance().writeFile(path, png)) {
        log::warning("cannot write the screenshot {}: {}", path, std::generic_category().message(errno));
        return false;
    }
    return true;
}

}  // namespace

void ScreenshotQueue::write(Image image, std::string path, Callback done) {
    // Needed before the assignment below, which would start the new thread before it joined the
    // old one.
    wait();
    // Mutable, so that the callback can be moved on into the posted task.
    writer_ = std::jthread([image = std::move(image), path = std::move(path), done = std::move(done)]() mutable {
        const bool written = encodeAndWrite(image, path);
        Scheduler::getInstance().post([written, path, done = std::move(done)] {
            if (done) done(written, path);
        });
    });
}

void ScreenshotQueue::wait() {
    if (writer_.joinable()) writer_.join();
}

}  // namespace engine
