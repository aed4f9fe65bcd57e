#pragma once
// The level selection: the categories as animated buttons on the right, the chosen
// category's pictures on the left. A picture the child has finished shows as they
// painted it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/games/painting/PaintingLevel_Scriptable.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace PaintingGame {

class CategoryIcon;

class LoadPaintingLevels : public engine::Component {
 public:
  // --- set on the template
  engine::ObjectTemplate rightButtonPrefab, leftButtonPrefab, bgOutline;
  engine::Ref<engine::RectTransform> _leftparent, _rightparent;
  std::shared_ptr<PaintingLevel_Scriptable> leveldataList;
  // Hears the choice of a picture (after LevelInfo has it): the game opens it.
  std::function<void(const std::string& path)> onLevelChosen;

  void RightSideUIButtons();
  void CreateLevel(int index);
  void CleanPreviousUI();
  void LoadLevel(const std::string& path, const std::string& mainLevelName, const std::string& subLevelName);
  void OnCategoryClicked(const std::string& buttonName);

  int currentIndex() const { return _currentIndex; }
  const std::vector<engine::Ref<CategoryIcon>>& animatorList() const { return _animatorList; }
  // Where a picture's thumbnail is kept: "<category>/<picture>", file "<picture>".
  static std::string ThumbnailFolder(const std::string& category, const std::string& picture) {
    return category + "/" + picture;
  }

  std::string TypeName() const override { return "LoadPaintingLevels"; }

 protected:
  void OnEnable() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Routine PlayAnimation();
  void AddPicture(const PaintingLevelUIInfo& category, const std::string& picture);

  std::vector<engine::Ref<CategoryIcon>> _animatorList;
  int _currentIndex = 0;
  bool _built = false;
};

}  // namespace PaintingGame
