#include "engine/platform/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <optional>
#include <thread>

namespace Engine {
namespace {

/// The transfer library's calls. It is opened for the first request, not linked: most runs make none, and with the
/// dozen libraries that it brings along it would add some 7 MB to the game's memory and time to its start.
struct TransferLibrary {
    decltype(&curl_easy_init) init;
    decltype(&curl_easy_setopt) setOption;
    decltype(&curl_easy_perform) perform;
    decltype(&curl_easy_cleanup) cleanup;
};

template <class Call>
Call Find(void* library, const char* name) {
    return reinterpret_cast<Call>(dlsym(library, name));
}

/// Null when the library is not installed. Its set-up is done here, on the thread that asks first, and not on a
/// request's own thread, which might still be in it when the program ends and the library's state is torn down.
const TransferLibrary* OpenTransferLibrary() {
    static const std::optional<TransferLibrary> opened = []() -> std::optional<TransferLibrary> {
        void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        const TransferLibrary calls{Find<decltype(TransferLibrary::init)>(library, "curl_easy_init"),
                                    Find<decltype(TransferLibrary::setOption)>(library, "curl_easy_setopt"),
                                    Find<decltype(TransferLibrary::perform)>(library, "curl_easy_perform"),
                                    Find<decltype(TransferLibrary::cleanup)>(library, "curl_easy_cleanup")};
        const auto setUp = Find<decltype(&curl_global_init)>(library, "curl_global_init");
        if (!calls.init || !calls.setOption || !calls.perform || !calls.cleanup || !setUp) return std::nullopt;
        if (setUp(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return calls;
    }();
    return opened ? &*opened : nullptr;
}

} // namespace

/// Shared with the thread that waits on the network, so that either side may finish first.
struct WebRequest::Transfer {
    void Perform(const TransferLibrary& curl, const std::string& url, float timeoutSeconds);

    std::atomic<Result> result = Result::InProgress;
    std::atomic<bool> abandoned = false;
};

void WebRequest::Transfer::Perform(const TransferLibrary& curl, const std::string& url, float timeoutSeconds) {
    CURL* const request = curl.init();
    if (!request) {
        result = Result::ConnectionError;
        return;
    }
    const curl_xferinfo_callback giveUp = [](void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
    };
    curl.setOption(request, CURLOPT_URL, url.c_str());
    curl.setOption(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.setOption(request, CURLOPT_NOBODY, 1L);
    curl.setOption(request, CURLOPT_FAILONERROR, 1L);
    curl.setOption(request, CURLOPT_NOSIGNAL, 1L);
    curl.setOption(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
    curl.setOption(request, CURLOPT_NOPROGRESS, 0L);
    curl.setOption(request, CURLOPT_XFERINFOFUNCTION, giveUp);
    curl.setOption(request, CURLOPT_XFERINFODATA, &abandoned);
    const CURLcode code = curl.perform(request);
    curl.cleanup(request);

    if (code == CURLE_OK)
        result = Result::Success;
    else
        result = code == CURLE_HTTP_RETURNED_ERROR ? Result::ProtocolError : Result::ConnectionError;
}

WebRequest::WebRequest(const std::string& url, float timeoutSeconds) : transfer(std::make_shared<Transfer>()) {
    const TransferLibrary* const curl = OpenTransferLibrary();
    if (!curl) {
        transfer->result = Result::ConnectionError;
        return;
    }
    // Detached, because looking up a name cannot be interrupted and nobody may wait for it.
    std::thread([transfer = transfer, curl, url, timeoutSeconds] {
        transfer->Perform(*curl, url, timeoutSeconds);
    }).detach();
}

WebRequest::~WebRequest() {
    transfer->abandoned = true;
}

WebRequest::Result WebRequest::Poll() const {
    return transfer->result;
}

} // namespace Engine
