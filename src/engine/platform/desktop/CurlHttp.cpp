/*
 * Runs downloads without blocking by letting libcurl advance them a little on each `update`. `get`
 * only queues a `Transfer` and hands out an unfilled response; `update` drops the transfers that
 * nobody awaits, advances the rest and fills in the responses that have ended. A transfer holds
 * its response weakly, so the caller's copy alone keeps the request alive.
 */
#include "engine/platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace vesper {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// libcurl reads file URLs in one go, so a pipe or a device would stop the frame for good.
bool namesSpecialFile(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // An address that does not parse is not judged here; it is left to the transfer's own setup to
    // refuse.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const auto part = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, flags);
        const CurlText owner(text, &curl_free);
        return std::string(text ? text : "");
    };
    struct stat status{};
    // The path is decoded first, so that "%20" is looked up as a space. A path that `stat` cannot
    // find passes, and curl then reports the failure.
    return part(CURLUPART_SCHEME, 0) == "file" && ::stat(part(CURLUPART_PATH, CURLU_URLDECODE).c_str(), &status) == 0 &&
           !S_ISREG(status.st_mode);
}

}  // namespace

struct CurlHttp::Multi {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle{curl_multi_init(), &curl_multi_cleanup};
};

/// One request, attached to the multi handle for as long as it lives.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, const HttpLimits& limits, std::weak_ptr<HttpResponse> response)
        : _multi(multi), _url(url), _maxBytes(limits.bodyBytes), _response(std::move(response)) {
        // `c_str` would cut the address at a zero byte, so curl would see another address than the
        // one given.
        const bool isUsable = url.find('\0') == std::string::npos && !namesSpecialFile(url);
        // A failed start is only remembered; `update` reports it, which keeps `get` from filling
        // in the response itself.
        _started = isUsable && _easy && configure(limits) && curl_multi_add_handle(_multi, easy()) == CURLM_OK;
    }
    ~Transfer() {
        // The easy handle must leave the multi handle before it is freed, and `_easy` is freed
        // only after this body.
        if (_started) curl_multi_remove_handle(_multi, easy());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy() const { return _easy.get(); }
    bool started() const { return _started; }

    // False once the response is done or its last owner has dropped it. `update` erases the
    // transfer in both cases.
    bool isAwaited() const {
        const auto response = _response.lock();
        return response && !response->done;
    }

    void finish(CURLcode code) {
        const auto response = _response.lock();
        if (!response) return;
        const std::string problem = problemOf(code);
        response->done = true;
        if (problem.empty()) {
            response->body = std::move(_body);
        } else {
            response->error = problem + ": " + _url;
        }
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must arrive as `long`; hence
    // the casts and the `1L`.
    template <class Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(easy(), option, value) == CURLE_OK;
    }

    bool configure(const HttpLimits& limits) {
        // Given a bare path, curl would guess that it begins with a host name, and look that up.
        if (_url.find("://") == std::string::npos) return false;
        // QUICK_EXIT lets a cancelled request leave a slow name lookup behind instead of waiting for it.
        return set(CURLOPT_URL, _url.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https,file") &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects)) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000)) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Transfer::receive) &&
               set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 1000
        // and 900 bytes held, 100 more fit and 101 are refused. Returning 0 for a non-empty block
        // makes curl end with `CURLE_WRITE_ERROR`.
        if (count > transfer._maxBytes - transfer._body.size()) return 0;
        transfer._body.append(bytes, count);
        return count;
    }

    std::string problemOf(CURLcode code) const {
        if (code == CURLE_WRITE_ERROR) return "The answer is too large";
        if (code != CURLE_OK) return curl_easy_strerror(code);
        long status = 0;
        curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
        const bool isFile = status == 0;
        // A file has no status and reads as 0. Otherwise 204 / 100 is 2 and succeeds, while 404 /
        // 100 is 4 and fails.
        return isFile || status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
    }

    CURLM* _multi;
    std::string _url;
    std::size_t _maxBytes;
    std::weak_ptr<HttpResponse> _response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::string _body;
    bool _started = false;
};

CurlHttp::CurlHttp() = default;
// `_transfers` is declared after `_multi` and so destroyed first, while the multi handle that they
// detach from still exists.
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpResponse> CurlHttp::get(const std::string& url) {
    if (!_multi) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = std::make_unique<Multi>();
    }
    auto response = std::make_shared<HttpResponse>();
    _transfers.push_back(std::make_unique<Transfer>(_multi->handle.get(), url, _limits, response));
    return response;
}

bool CurlHttp::busy() const {
    return std::ranges::any_of(_transfers, &Transfer::isAwaited);
}

void CurlHttp::update() {
    // Erasing first detaches cancelled requests before curl works on them again.
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->isAwaited(); });
    if (_transfers.empty()) return;

    int remaining = 0;
    const bool works = curl_multi_perform(_multi->handle.get(), &remaining) == CURLM_OK;
    for (const auto& transfer : _transfers) {
        if (!works || !transfer->started()) transfer->finish(works ? CURLE_URL_MALFORMAT : CURLE_FAILED_INIT);
    }
    while (const CURLMsg* message = curl_multi_info_read(_multi->handle.get(), &remaining)) {
        const auto found = std::ranges::find(_transfers, message->easy_handle, &Transfer::easy);
        // A response already failed in the loop above is not awaited, so a late message cannot
        // overwrite it.
        if (found != _transfers.end() && (*found)->isAwaited()) (*found)->finish(message->data.result);
    }
}

void CurlHttp::waitForActivity(int milliseconds) {
    if (_multi) curl_multi_poll(_multi->handle.get(), nullptr, 0, milliseconds, nullptr);
}

}  // namespace vesper
