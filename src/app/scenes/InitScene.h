#pragma once

#include "app/AppInfo.h"
#include "app/scenes/AbstractScene.h"
#include "engine/scene/Template.h"

namespace vesper {

class AbstractDialog;

/// Why the start-up scene is entered.
struct InitSceneParam final : AbstractSceneParam {
    enum class InitType { Default, ClearCache, ChooseLanguage };

    explicit InitSceneParam(InitType type) : type(type) {}

    const InitType type;
};

/// The start-up scene, which takes the game from nothing to the title. The title comes back here to clear the cache or
/// to change the language, and then everything is loaded anew. It has no locale texts to show.
class InitScene final : public AbstractSceneOf<InitSceneParam> {
public:
    using Param = InitSceneParam;
    using InitType = InitSceneParam::InitType;

    /// Real seconds that each of the two waits for the expansion files may take.
    static constexpr float obbTimeout = 3.0f;

    bool isReadyForApp() const override { return _isReadyForApp; }

    /// The device's SDK level at the last cache clear.
    static int lastOsVersion();
    static void setLastOsVersion(int version);

    /// Scales a tall screen down to `Definitions::maxScreenHeight`; false when there was no need.
    static bool modifyResolution();
    static void clearCache();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onInitialized() override;
    bool onBack() override;

    Routine coProcess();
    Routine coPrepareApp();
    Routine coPrepareAndroid();
    Routine coPrepareObb();
    Routine coBlockInteraction();
    Routine coChooseLanguage();
    Routine coNext();
    Routine coClearCache();

    AssetPtr<AppInfo> _appInfo;
    Ref<Object> _logoRoot;
    Ref<Object> _nowLoading;
    TemplateOf<AbstractDialog> _languageChoiceDialog;
    bool _isReadyForApp = false;
};

}  // namespace vesper
