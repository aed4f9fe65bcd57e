#pragma once
// The picture categories of the level selection: their look, where their pictures live
// and which pictures they hold.
#include <memory>
#include <string>
#include <vector>

#include "app/games/painting/PaintingLevelName.h"
#include "engine/assets/AssetTypes.h"
#include "engine/render/Sprite.h"

namespace PaintingGame {

struct PaintingLevelUIInfo {
  PaintingLevelName levelname = PaintingLevelName::Birds;
  std::shared_ptr<engine::Sprite> leftSideBg;
  std::shared_ptr<engine::Sprite> rightButtonBg;  // optional
  std::shared_ptr<engine::Sprite> rightButtonImage;
  std::string Path;  // the folder of the category's picture templates
  engine::ObjectTemplate animationPrefab;
  std::vector<std::string> levels;
  std::vector<std::shared_ptr<engine::Sprite>> levelImage;  // default thumbnails, by sprite name

  // The default thumbnail of a picture, or null.
  std::shared_ptr<engine::Sprite> ImageOf(const std::string& picture) const;
};

class PaintingLevel_Scriptable {
 public:
  std::vector<PaintingLevelUIInfo> PaintingLevelUI;

  // Appends to each category's list every picture template in its folder.
  void LoadResources();
};

}  // namespace PaintingGame
