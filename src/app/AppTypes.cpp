/*
 * Registers the application's settings asset and components, and ties handler names to methods of
 * `TitleScene`.
 */
#include "GameTypes.h"
#include "app/AppInfo.h"
#include "app/scenes/AdsTestScene.h"
#include "app/scenes/InitScene.h"
#include "app/scenes/TitleScene.h"
#include "app/services/AdsManager.h"
#include "app/util/ParameterAutoRecoverer.h"

namespace vesper {

void registerAppTypes(TypeRegistry& types) {
    types.dataAssets<AppInfo>();
    types.components<AbstractScene, InitScene, TitleScene, AdsTestScene, AdsManager, ParameterAutoRecoverer>();
    // The text is the name that gets registered, so renaming the method does not change it.
    types.handler("onTapStart", &TitleScene::onTapStart);
    types.handler("onClickClearCache", &TitleScene::onClickClearCache);
    types.handler("onClickLanguages", &TitleScene::onClickLanguages);
}

}  // namespace vesper
