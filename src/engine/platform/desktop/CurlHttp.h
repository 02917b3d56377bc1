#pragma once

#include "engine/platform/Http.h"

#include <vector>

namespace vesper {

/// Real requests, through libcurl's multi interface.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> get(const std::string& url) override;
    bool busy() const override;

    /// Holds for the requests made from now on.
    void setLimits(const HttpLimits& limits) { _limits = limits; }

    /// Does what can be done without waiting.
    void update();
    /// Sleeps until a request has something to do, at most for the given time.
    void waitForActivity(int milliseconds);

private:
    struct Multi;
    class Transfer;

    HttpLimits _limits;
    std::unique_ptr<Multi> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace vesper
