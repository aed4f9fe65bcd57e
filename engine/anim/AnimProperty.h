#pragma once
// What a curve of a clip writes on its target object.
#include <string_view>

namespace engine {

enum class AnimProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  AnchoredPositionX,  // interface elements (RectTransform) only
  AnchoredPositionY,
  SizeDeltaX,  // interface elements only
  SizeDeltaY,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  LocalEulerX,  // degrees
  LocalEulerY,
  LocalEulerZ,
  Active,  // GameObject::SetActive; always read as a step curve, on at 0.5 and above
  ColorR,  // through the target's IAnimatableColor
  ColorG,
  ColorB,
  ColorA,
  Float,  // a named value through the target's IAnimatableFloat
};

// "localPosition.x", "color.a", … for log lines.
std::string_view AnimPropertyName(AnimProperty p);

}  // namespace engine
