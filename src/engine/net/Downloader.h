#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Fetches files into memory. Its callbacks run on the main thread, and no longer once it is gone.
class Downloader {
public:
    struct Task {
        std::string url;
        std::string name;
    };
    using Callback = std::function<void(const Task&, const std::string&)>;

    /// Receives the file's bytes. Like `onTaskError`, it is read when a download ends, so it may be set late.
    Callback onDataTaskSuccess;
    /// Receives the reason.
    Callback onTaskError;

    Downloader() = default;
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    void downloadData(const std::string& url, const std::string& taskName);

private:
    std::shared_ptr<Downloader*> self_ = std::make_shared<Downloader*>(this);
};

}  // namespace engine
