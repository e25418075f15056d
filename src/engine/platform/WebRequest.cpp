#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace Engine {

/// Shared with the thread that waits on the network, so that either side may finish first.
struct WebRequest::Transfer {
    void Perform(const std::string& url, float timeoutSeconds);

    std::atomic<Result> result = Result::InProgress;
    std::atomic<bool> abandoned = false;
};

void WebRequest::Transfer::Perform(const std::string& url, float timeoutSeconds) {
    const curl_xferinfo_callback giveUp = [](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
    };
    CURL* const request = curl_easy_init();
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, giveUp);
    curl_easy_setopt(request, CURLOPT_XFERINFODATA, &abandoned);
    const CURLcode code = curl_easy_perform(request);
    curl_easy_cleanup(request);

    if (code == CURLE_OK)
        result = Result::Success;
    else
        result = code == CURLE_HTTP_RETURNED_ERROR ? Result::ProtocolError : Result::ConnectionError;
}

WebRequest::WebRequest(const std::string& url, float timeoutSeconds) : transfer(std::make_shared<Transfer>()) {
    // Detached, because looking up a name cannot be interrupted and nobody may wait for it.
    std::thread([transfer = transfer, url, timeoutSeconds] { transfer->Perform(url, timeoutSeconds); }).detach();
}

WebRequest::~WebRequest() {
    transfer->abandoned = true;
}

WebRequest::Result WebRequest::Poll() const {
    return transfer->result;
}

} // namespace Engine
