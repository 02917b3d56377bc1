/*
 * Answers HTTP requests on a background thread, so that a test can try a client without a network.
 * The constructor listens before it starts the thread, which then takes one connection at a time:
 * it reads the path, records it and sends the answer set for it. `_mutex` guards the answers and
 * the recorded paths, which the test and the thread share.
 */
#pragma once

#include "engine/platform/desktop/FileDescriptor.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vesper {

/// A real HTTP server on a free loopback port. It sends the raw answer set for a path, and 404 for any other.
class LoopbackServer {
public:
    /// The answer of a server that takes the request and never replies.
    static inline const std::string silence;

    // `headerLines` goes in as it is, so each line in it must bring its own line ending.
    static std::string answer(const std::string& body, int status = 200, const std::string& headerLines = {}) {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + headerLines +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    LoopbackServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system pick a free one, and `getsockname` then tells which.
        if (::bind(_socket.get(), generic, size) != 0 || ::listen(_socket.get(), 16) != 0 ||
            ::getsockname(_socket.get(), generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on the loopback interface");
        }
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this] { serve(); });
    }
    // Wakes the thread from `accept`, which then fails and ends `serve`; without this the join
    // would wait on.
    ~LoopbackServer() { ::shutdown(_socket.get(), SHUT_RDWR); }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    void set(const std::string& path, std::string rawAnswer) {
        const std::scoped_lock lock(_mutex);
        _answers[path] = std::move(rawAnswer);
    }

    /// The paths asked for, in order.
    std::vector<std::string> requests() const {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

private:
    // Stops right after the blank line that ends the headers. From `GET /a?x=1 HTTP/1.1` it
    // returns `/a?x=1`, the text between the first two spaces.
    static std::string readPath(int connection) {
        std::string head;
        for (char c = 0; !head.ends_with("\r\n\r\n") && ::read(connection, &c, 1) == 1;) head += c;
        const std::size_t start = head.find(' ') + 1;
        return head.substr(start, head.find(' ', start) - start);
    }

    std::string answerTo(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        _requests.push_back(path);
        return _answers.contains(path) ? _answers[path] : answer("", 404);
    }

    void serve() {
        std::list<FileDescriptor> connections;
        while (connections.emplace_back(::accept(_socket.get(), nullptr, nullptr))) {
            const FileDescriptor& connection = connections.back();
            const std::string reply = answerTo(readPath(connection.get()));
            // The connection stays in the list, and so open, until `serve` ends.
            if (reply == silence) continue;
            ::send(connection.get(), reply.data(), reply.size(), MSG_NOSIGNAL);
            connections.pop_back();
        }
    }

    FileDescriptor _socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _answers;
    std::vector<std::string> _requests;
    // Declared last so that it is destroyed, and thus joined, before the socket, the mutex and the
    // answers it uses.
    std::jthread _thread;
};

}  // namespace vesper
