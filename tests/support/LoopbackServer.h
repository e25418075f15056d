#pragma once

#include <string>

namespace Testing {

/// A web server on the loopback address that says nothing until it is told to answer.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    const std::string& Url() const { return url; }

    /// Waits for one request, answers it with that status and returns it.
    std::string Answer(int status) const;

private:
    int listener;
    std::string url;
};

} // namespace Testing
