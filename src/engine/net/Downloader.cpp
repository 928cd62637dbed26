/*
 * Sends each download through the shared HttpClient and passes the reply to the success or error
 * callback set at that moment.
 */
#include "engine/net/Downloader.h"

#include "engine/net/HttpClient.h"

namespace engine {

void Downloader::downloadData(const std::string& url, const std::string& taskName) {
    const auto report = [weakSelf = std::weak_ptr(self_)](const HttpResponse& response) {
        // The request holds only a weak pointer, so a reply arriving after the Downloader's
        // destruction is dropped.
        const auto self = weakSelf.lock();
        if (!self) return;
        // A copy, since the callback may replace itself.
        const Callback callback = response.succeeded ? (*self)->onDataTaskSuccess : (*self)->onTaskError;
        const Task task{response.request.url, response.request.tag};
        if (callback) callback(task, response.succeeded ? response.data : response.error);
    };
    HttpClient::getInstance().send({.url = url, .tag = taskName}, report);
}

}  // namespace engine
