/*
 * Builds the category buttons once, then rebuilds the picture list whenever the component is
 * enabled or a category is clicked. OnEnable runs RightSideUIButtons, CreateLevel and
 * PlayAnimation in turn, and the click handlers come back in through OnCategoryClicked and
 * LoadLevel. _currentIndex ties the two sides together: it picks the category whose pictures are
 * shown and the animator that is sent "click".
 */
#include "app/games/painting/LoadPaintingLevels.h"

#include "app/games/painting/CategoryIcon.h"
#include "app/games/painting/LevelInfo.h"
#include "app/games/painting/PaintableScreenshot.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace PaintingGame {

void LoadPaintingLevels::OnEnable() {
  // Coming back from a painting rebuilds only the pictures: a new thumbnail may be there.
  if (!_built) RightSideUIButtons();
  _built = true;
  CreateLevel(_currentIndex);
  StartRoutine(PlayAnimation());
}

void LoadPaintingLevels::RightSideUIButtons() {
  if (!leveldataList || !_rightparent) return;
  engine::Ref<LoadPaintingLevels> self = this;
  for (const PaintingLevelUIInfo& category : leveldataList->PaintingLevelUI) {
    engine::GameObject* button = rightButtonPrefab.Instantiate(_rightparent.Get());
    if (!button) continue;
    if (engine::GameObject* icon = category.animationPrefab.Instantiate(&button->transform())) {
      // The animated part is looked for on the icon's first child, or on the icon itself when it
      // has no children.
      engine::Transform* first = icon->transform().childCount() > 0 ? icon->transform().GetChild(0) : &icon->transform();
      if (auto* anim = first->gameObject().GetComponent<CategoryIcon>()) _animatorList.push_back(anim);
    }
    const std::string name = NameOf(category.levelname);
    button->SetName(name);
    if (auto* image = button->GetComponent<engine::Image>(); image && category.rightButtonBg)
      image->SetSprite(category.rightButtonBg);
    if (button->transform().childCount() > 0 && category.rightButtonImage)
      button->transform().GetChild(0)->gameObject().SetName(category.rightButtonImage->name);
    // The click comes long after this loop has ended, so the handler keeps its own copy of name
    // and a Ref to test before use.
    if (auto* b = button->GetComponent<engine::Button>())
      b->onClick.Add([self, name] {
        if (self) self->OnCategoryClicked(name);
      });
  }
}

void LoadPaintingLevels::OnCategoryClicked(const std::string& buttonName) {
  const auto& categories = leveldataList->PaintingLevelUI;
  // The first category with the clicked name wins, so names must differ for each to be reachable.
  // An unknown name changes nothing.
  for (int i = 0; i < static_cast<int>(categories.size()); ++i) {
    if (NameOf(categories[i].levelname) != buttonName) continue;
    engine::Log::Info("Obj name" + std::to_string(i));
    _currentIndex = i;
    StartRoutine(PlayAnimation());
    CreateLevel(i);
    return;
  }
}

// _currentIndex is read after the wait, not when the routine starts. Clicking category 1 and then
// 3 within 0.2 seconds runs two routines, and both send "click" to 3 and "idle" to the others.
engine::Routine LoadPaintingLevels::PlayAnimation() {
  co_await engine::WaitForSeconds(0.2f);
  for (int i = 0; i < static_cast<int>(_animatorList.size()); ++i)
    if (_animatorList[i]) _animatorList[i]->SetTrigger(i == _currentIndex ? "click" : "idle");
}

void LoadPaintingLevels::CreateLevel(int index) {
  // A bad index returns before the clean-up, so the pictures already shown stay.
  if (!leveldataList || index < 0 || index >= static_cast<int>(leveldataList->PaintingLevelUI.size())) return;
  CleanPreviousUI();
  const PaintingLevelUIInfo& category = leveldataList->PaintingLevelUI[index];
  // The background image sits two levels above the picture list; either level may be absent.
  engine::Transform* up = _leftparent && _leftparent->parent() ? _leftparent->parent()->parent() : nullptr;
  if (auto* bg = up ? up->gameObject().GetComponent<engine::Image>() : nullptr; bg && category.leftSideBg)
    bg->SetSprite(category.leftSideBg);
  for (const std::string& picture : category.levels) AddPicture(category, picture);
}

void LoadPaintingLevels::AddPicture(const PaintingLevelUIInfo& category, const std::string& picture) {
  engine::GameObject* outline = bgOutline.Instantiate(_leftparent.Get());
  engine::GameObject* button = outline ? leftButtonPrefab.Instantiate(&outline->transform()) : nullptr;
  if (!button) return;
  button->SetName(picture);
  const std::string categoryName = NameOf(category.levelname);
  // Category "Mix" with picture "Bear" looks in folder "Mix/Bear" for file "Bear". Without a
  // thumbnail the category's own image is used.
  auto thumbnail = PaintableScreenshot::Load(ThumbnailFolder(categoryName, picture), picture);
  if (auto* image = button->GetComponent<engine::Image>())
    image->SetSprite(thumbnail ? thumbnail : category.ImageOf(picture));
  const std::string path = category.Path + "/" + picture;
  engine::Ref<LoadPaintingLevels> self = this;
  if (auto* b = button->GetComponent<engine::Button>())
    b->onClick.Add([self, path, categoryName, picture] {
      if (self) self->LoadLevel(path, categoryName, picture);
    });
}

void LoadPaintingLevels::CleanPreviousUI() {
  if (!_leftparent) return;
  // Going from the last child down keeps the lower indexes valid even if a child leaves the list
  // at once.
  for (int i = _leftparent->childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = _leftparent->GetChild(i)->gameObject();
    child.SetActive(false);
    engine::Destroy(&child);
  }
  engine::AssetCatalog::Current().UnloadUnusedAssets();
}

void LoadPaintingLevels::LoadLevel(const std::string& path, const std::string& mainLevelName,
                                   const std::string& subLevelName) {
  engine::AssetCatalog::Current().UnloadUnusedAssets();
  LevelInfo::selectedLevel = path;
  LevelInfo::MainLevelName = mainLevelName;
  LevelInfo::SubLevelName = subLevelName;
  // Calling an empty std::function throws, so a screen with no listener just records the choice.
  if (onLevelChosen) onLevelChosen(path);
}

}  // namespace PaintingGame
