#pragma once

#include <functional>
#include <string>
#include <thread>

#include "engine/render/Image.h"

namespace engine {

/// Encodes and writes screenshots off the main thread, one at a time.
class ScreenshotQueue {
public:
    using Callback = std::function<void(bool succeeded, const std::string& path)>;

    /// `done` is posted to the main thread. An empty image fails.
    void write(Image image, std::string path, Callback done);
    void wait();

private:
    std::jthread writer_;
};

}  // namespace engine
