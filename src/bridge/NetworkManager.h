#pragma once

#include <string>

namespace engine {
struct HttpResponse;
}

namespace quorvane {

class NetworkConnectionListener {
public:
    virtual ~NetworkConnectionListener() = default;
    virtual void onNetworkConnectionSuccess(const std::string& url) = 0;
    virtual void onNetworkConnectionFailed(const std::string& url) = 0;
};

/// Finds out whether an address can be fetched right now. Main thread.
class NetworkManager {
public:
    static NetworkManager& getInstance();

    /// A result goes to whoever listens when it arrives. Borrowed; may be null.
    void setListener(NetworkConnectionListener* listener) { listener_ = listener; }
    void checkConnection(const std::string& url);

private:
    NetworkManager() = default;
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    NetworkConnectionListener* listener_ = nullptr;
};

}  // namespace quorvane
