#pragma once
// The root of one puzzle: the finished picture (hidden until the end), the outline with
// its four slots, and the pieces, whose tray places are shuffled each time the puzzle is
// opened. `dottedParent` and `floatingParent` share position and scale, so a slot's local
// position is also the local position its piece must take.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PieceParent : public engine::Component {
 public:
  static constexpr float lowMultiplier = 0.5f;

  engine::Ref<engine::Transform> correctParent;   // the finished picture; its renderer off until the end
  engine::Ref<engine::Transform> dottedParent;    // the outline: its children are the slots
  engine::Ref<engine::Transform> floatingParent;  // holds the pieces
  std::vector<engine::Ref<engine::GameObject>> floatingImagesGO;

  // The finished picture pops up over the shrunken outline and pieces.
  void DoCompleteAnim(float animDuration);

  // The tray places in the order they were given to the pieces, for tests.
  const std::vector<engine::Vec3>& trayPlaces() const { return _trayPlaces; }

  std::string TypeName() const override { return "PieceParent"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShufflePieces();
  engine::Routine CompleteAnim(float animDuration);

  std::vector<engine::Vec3> _trayPlaces;
  engine::Vec3 _correctScale{1, 1, 1}, _dottedScale{1, 1, 1}, _floatingScale{1, 1, 1};
  engine::TweenHandle _pop;
};
