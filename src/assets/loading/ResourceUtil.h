#pragma once

#include "assets/R.h"

#include <vector>

/// The two sets of resources that scenes load on entry. The loads are issued by the call itself; the routine that it
/// returns only waits for them, and after a synchronous call there is nothing to wait for.
namespace vesper::ResourceUtil {

/// The sounds of buttons and lists.
Routine loadMinimum(bool isAsync);
/// Every sound effect, reference table, dialog and cut-in.
Routine loadCommon(bool isAsync);

// All content ships with the application, so there is nothing to set up and nothing that has yet to be fetched.

inline void initialize() {}
constexpr bool exists(std::string_view /*path*/) {
    return true;
}
constexpr bool exists(std::string_view /*assetBundleName*/, std::string_view /*assetName*/) {
    return true;
}

/// Loads with caching. Gives a handle only when there is something to wait for.
template <class T>
ResourceResult loadSwitcher(const R::Address& address, bool isAsync) {
    if (!isAsync) {
        R::load<T>(address);
        return {};
    }
    const ResourceResult result = R::loadAsync<T>(address);
    return result.isLoaded() ? ResourceResult() : result;
}

/// Loads to be waited for together.
class Requests {
public:
    void add(ResourceResult result);
    /// Takes over the loads added so far, so the routine may outlive this.
    Routine coWaitForDone();

private:
    std::vector<ResourceResult> _requests;
};

}  // namespace vesper::ResourceUtil
