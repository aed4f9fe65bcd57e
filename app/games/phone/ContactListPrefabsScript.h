#pragma once
// One row of the animal-calling game's contact list: the contact's face, its five-digit
// number drawn as digit pictures, and which face of the list it shows.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ContactListPrefabsScript : public engine::Component {
 public:
  engine::Ref<engine::Image> princessImage;
  engine::Ref<engine::Text> contactNumber;
  // Its children are exactly the five digit images, in display order.
  engine::Ref<engine::Transform> _animalNumber;
  int faceIndex = 0;

  // Gives the digit images the pictures in child order (extra entries are ignored).
  void Init_Animal_Number(const std::vector<std::shared_ptr<engine::Sprite>>& allNumbers);
  void Init_Image(std::shared_ptr<engine::Sprite> _sprite);
  void Init_Number(const std::string& _number);
  void Init_FaceIndex(int n) { faceIndex = n; }
  int GetFaceIndex() const { return faceIndex; }

  std::string TypeName() const override { return "ContactListPrefabsScript"; }

 protected:
  bool WantsUpdates() const override { return false; }
};
