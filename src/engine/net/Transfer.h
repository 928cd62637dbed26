#pragma once

#include <curl/curl.h>

#include <array>
#include <string>

#include "engine/base/Owned.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// One request on its way through libcurl. It ends with `finish` or `fail`, which post the reply to the main thread.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback onReply);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Sets the handle up, or says why the request cannot be sent.
    std::string prepare();
    CURL* handle() const { return handle_.get(); }

    void finish(CURLcode result);
    void fail(std::string error);

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self);
    void setLimits();
    void describeRequest();
    void deliver();

    HttpResponse response_;
    HttpClient::Callback onReply_;
    bool tooLong_ = false;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<CURL, curl_easy_cleanup> handle_;
};

}  // namespace engine
