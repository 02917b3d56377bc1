/*
 * Keeps the installed settings record in engine-held state and falls back to the platform's
 * version when the record names none.
 */
#include "app/AppInfo.h"

#include "engine/core/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

namespace vesper {

namespace {

struct InstalledInfo {
    AssetPtr<AppInfo> info;
};

}  // namespace

const AppInfo& AppInfo::info() {
    AssetPtr<AppInfo>& info = engine().get<InstalledInfo>().info;
    // Also covers a null passed to `setInfo`. A later `setInfo` lets go of this record, so don't
    // keep the reference across it.
    if (!info) info = std::make_shared<AppInfo>();
    return *info;
}

void AppInfo::setInfo(AssetPtr<AppInfo> info) {
    engine().get<InstalledInfo>().info = std::move(info);
}

const std::string& AppInfo::version() const {
    return _version.empty() ? platform().settings().version : _version;
}

void AppInfo::fields(Fields& f) {
    f("version", _version);
    f("android", _android);
}

void AppInfo::Android::fields(Fields& f) {
    f("useExtensionFiles", useExtensionFiles);
}

}  // namespace vesper
