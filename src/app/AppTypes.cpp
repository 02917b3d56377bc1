#include "GameTypes.h"
#include "app/AppInfo.h"
#include "app/util/ParameterAutoRecoverer.h"

namespace vesper {

void registerAppTypes(TypeRegistry& types) {
    types.dataAssets<AppInfo>();
    types.components<ParameterAutoRecoverer>();
}

}  // namespace vesper
