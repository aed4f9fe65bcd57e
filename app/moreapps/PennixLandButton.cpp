/*
 * Sets two square sizes once at start; on a canvas 1000 wide the button gets 175 and the icon 150.
 */
#include "app/moreapps/PennixLandButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz {

namespace {
void MakeSquare(engine::RectTransform& rt, float side) {
  rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, side);
  rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, side);
}
}  // namespace

void PennixLandButton::Start() {
  // Null when the object has a plain transform instead of a RectTransform, and then there is
  // nothing to size.
  auto* own = dynamic_cast<engine::RectTransform*>(&transform());
  if (!canvasRt || !own) {
    engine::Log::Error("PennixLandButton needs an interface object and its canvas");
    return;
  }
  float width = canvasRt->rect().width;
  MakeSquare(*own, kButtonShare * width);
  if (own->children().empty()) return;
  if (auto* icon = dynamic_cast<engine::RectTransform*>(own->children().front()))
    MakeSquare(*icon, kIconShare * width);
}

}  // namespace VedeZerEdodoz
