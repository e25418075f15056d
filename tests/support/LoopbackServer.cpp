/*
 * Plays a web server for one request at a time on a port that the system picks. The constructor
 * listens and publishes the address, so a client can connect before anyone calls Answer, which
 * then blocks until a request is there.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Testing {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1); // A proxy could not reach this server.

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 20};
    // Bounds the wait in accept, so that Answer throws after 20 seconds without a client instead
    // of hanging.
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // The port was left at 0, which lets the system choose a free one; getsockname then writes the
    // choice into `address` for the URL.
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address.");
    }
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + '/';
}

LoopbackServer::~LoopbackServer() {
    close(listener);
}

std::string LoopbackServer::Answer(int status) const {
    const int client = accept(listener, nullptr, nullptr);
    if (client < 0) throw std::runtime_error("No request came.");
    std::string request;
    // Reads byte by byte up to the blank line that ends the headers, or until the client stops
    // sending. A body is not read.
    for (char letter = 0; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;) request += letter;
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nConnection: close\r\n\r\n";
    // Without the flag, a client that has already hung up would raise SIGPIPE and end the process.
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
    return request;
}

} // namespace Testing
