/*
 * Fills in one contact row: each setter pushes its picture or text straight into a widget, and
 * does nothing when that widget is not set.
 */
#include "app/games/phone/ContactListPrefabsScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ContactListPrefabsScript::Init_Animal_Number(
    const std::vector<std::shared_ptr<engine::Sprite>>& allNumbers) {
  engine::Transform* digits = _animalNumber.Get();
  if (!digits) return;
  // The shorter of the two lists sets the count, so five digit images given three pictures change
  // only the first three.
  int count = std::min(digits->childCount(), static_cast<int>(allNumbers.size()));
  for (int i = 0; i < count; ++i)
    if (auto* image = digits->GetChild(i)->gameObject().GetComponent<engine::Image>())
      image->SetSprite(allNumbers[i]);
}

void ContactListPrefabsScript::Init_Image(std::shared_ptr<engine::Sprite> _sprite) {
  if (princessImage) princessImage->SetSprite(std::move(_sprite));
}

void ContactListPrefabsScript::Init_Number(const std::string& _number) {
  if (contactNumber) contactNumber->SetText(_number);
}
