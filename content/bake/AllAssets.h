#pragma once
// Everything the build bakes. wendrix_bake registers this and bakes it; tests do the same.
#include "content/bake/AssetRegistry.h"

namespace content::bake {

void RegisterAllAssets(AssetRegistry& registry);

}  // namespace content::bake
