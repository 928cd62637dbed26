/*
 * Sends a request to the given address and reports success or failure to the listener through a
 * task posted to Scheduler.
 */
#include "bridge/NetworkManager.h"

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"

namespace quorvane {

using namespace engine;

NetworkManager& NetworkManager::getInstance() {
    static NetworkManager instance;
    return instance;
}

void NetworkManager::checkConnection(const std::string& url) {
    HttpClient::getInstance().send({.url = url}, std::bind_front(&NetworkManager::onHttpRequestCompleted, this));
}

void NetworkManager::onHttpRequestCompleted(const HttpResponse& response) {
    // Copies the outcome and the address, since the response is only a reference and the task may
    // run after it is gone.
    Scheduler::getInstance().post([this, reached = response.succeeded, url = response.request.url] {
        // Read when the task runs, so a listener cleared meanwhile gets no call.
        if (!listener_) return;
        if (reached)
            listener_->onNetworkConnectionSuccess(url);
        else
            listener_->onNetworkConnectionFailed(url);
    });
}

}  // namespace quorvane
