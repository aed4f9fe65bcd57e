#pragma once
// The JSON documents of the catalogue: the selection screen's game lists.
#include "content/bake/AssetRegistry.h"

namespace content::bake {

// "Category.json" lists every game of GameTiles() in order; "Category_Bottom.json" the
// few favourites of the bottom row. Both: {"categoryButtons": [{"categoryName",
// "categoryType"}, …]}.
std::string AppSettingsDocument();
void RegisterDocuments(AssetRegistry& registry);
std::string CategoryDocument(const std::vector<std::string>& gameNames);

}  // namespace content::bake
