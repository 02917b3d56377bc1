#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace vesper {

/// The application's settings asset, which the start-up scene installs.
class AppInfo final : public DataAsset {
public:
    struct Android {
        /// Whether the content ships in expansion files.
        bool useExtensionFiles = false;

        void fields(Fields& f);
    };

    /// A default record until one is set.
    static const AppInfo& info();
    static void setInfo(AssetPtr<AppInfo> info);

    /// The build's version, unless the asset names one.
    const std::string& version() const;
    const Android& android() const { return _android; }

    void fields(Fields& f) override;

private:
    std::string _version;
    Android _android;
};

}  // namespace vesper
