#pragma once

#include <memory>
#include <string>

namespace Engine {

/// One header-only request to an http or https address. It never blocks: ask `Poll` once a frame until it is done.
class WebRequest {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError, ///< No answer in time.
        ProtocolError,   ///< An answer with a status of 400 or above.
    };

    WebRequest(const std::string& url, float timeoutSeconds);
    ~WebRequest();

    Result Poll() const;

private:
    struct Transfer;
    std::shared_ptr<Transfer> transfer;
};

} // namespace Engine
