#pragma once

namespace engine {
struct HttpResponse;
}

namespace quorvane {

/// Registers the device with our posting service, once a launch. The reply may hand out a device id and may allow
/// dialog ads; a failure is silent. Main thread.
class KESTO {
public:
    static KESTO& getInstance();

    /// Sends the post, unless one is on its way or the settings name no posting server.
    void logIn();

private:
    KESTO() = default;
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    bool inFlight = false;
    bool replyHandled = false;
};

}  // namespace quorvane
