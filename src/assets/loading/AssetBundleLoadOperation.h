#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "engine/storage/Storage.h"

#include <string>

namespace vesper {
class SceneRequest;
}

namespace vesper::AssetBundles {

/// A load that first waits for its bundle and that bundle's dependencies. The manager advances it once a frame, and a
/// routine waits for it by yielding it. It always ends: with its request, or with an error.
class AssetBundleLoadOperation : public Waitable {
public:
    /// True while there is more to advance.
    virtual bool Update();
    bool IsDone() const { return _abandoned || !_error.empty() || (_started && isRequestDone()); }
    bool keepWaiting() final { return !IsDone(); }

    /// Empty unless the operation failed.
    const std::string& error() const { return _error; }
    /// Ends an operation that is still waiting for its bundle, with no result.
    void abandon() { _abandoned = !_started; }

protected:
    explicit AssetBundleLoadOperation(std::string assetBundleName) : _assetBundleName(std::move(assetBundleName)) {}

    virtual void startRequest(const BundlePtr& bundle) = 0;
    virtual bool isRequestDone() const = 0;
    void fail(std::string error);

private:
    std::string _assetBundleName;
    std::string _error;
    bool _started = false;
    bool _abandoned = false;
};

/// Loads one asset.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperation(std::string assetBundleName, std::string assetName, std::string_view kind);

    /// Null until done, and when there is no such asset.
    template <class T = Asset>
    AssetPtr<T> GetAsset() const {
        return _request ? std::dynamic_pointer_cast<T>(_request->result()) : nullptr;
    }

protected:
    bool isRequestDone() const override { return _request->isDone(); }

private:
    void startRequest(const BundlePtr& bundle) override;

    std::string _assetName;
    std::string _kind;
    std::shared_ptr<AssetRequest> _request;
};

/// Loads the manifest, and is done once the manager has it.
class AssetBundleLoadManifestOperation final : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadManifestOperation(std::string assetBundleName);

    bool Update() override;

private:
    bool isRequestDone() const override { return _stored; }

    bool _stored = false;
};

/// Loads a scene, and is done once that has woken.
class AssetBundleLoadLevelOperation final : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive);

private:
    void startRequest(const BundlePtr& bundle) override;
    bool isRequestDone() const override;

    std::string _levelName;
    bool _isAdditive;
    std::shared_ptr<SceneRequest> _request;
};

}  // namespace vesper::AssetBundles
