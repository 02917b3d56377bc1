#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vesper {

/// The answer to a request. Once it is `done` it has either an error text or a body, never both.
struct HttpResponse {
    bool done = false;
    std::string error;
    std::string body;
};

struct HttpLimits {
    double seconds = 20;
    std::size_t bodyBytes = 1024 * 1024;
    int redirects = 5;
};

/// GET requests for http, https and file URLs that never block a frame or a quit. A status other than success, a
/// cut-off body and a broken limit are errors, and a redirect never leads to a file.
class Http {
public:
    virtual ~Http() = default;

    /// The response is filled in between frames, never inside this call. Dropping it cancels the request.
    virtual std::shared_ptr<const HttpResponse> get(const std::string& url) = 0;

    /// Whether a request is under way.
    virtual bool busy() const = 0;
};

}  // namespace vesper
