/*
 * Reads the news address from the settings at each call; `completeSettings` ends it in a slash.
 */
#include "app/Definitions.h"

#include "engine/platform/Platform.h"

namespace vesper::Definitions {

std::string infoRootUrl() {
    return platform().settings().newsUrl;
}

std::string infoSummaryUrl() {
    return infoRootUrl() + "list.json";
}

}  // namespace vesper::Definitions
