/*
 * Maps each curve target to the dotted name used in log lines. The views point at string literals,
 * so they stay valid for the whole run and need no copy. The switch has no default, which lets a
 * compiler warn when a new enumerator lacks a name.
 */
#include "engine/anim/AnimProperty.h"

namespace engine {

std::string_view AnimPropertyName(AnimProperty p) {
  switch (p) {
    case AnimProperty::LocalPositionX:
      return "localPosition.x";
    case AnimProperty::LocalPositionY:
      return "localPosition.y";
    case AnimProperty::LocalPositionZ:
      return "localPosition.z";
    case AnimProperty::AnchoredPositionX:
      return "anchoredPosition.x";
    case AnimProperty::AnchoredPositionY:
      return "anchoredPosition.y";
    case AnimProperty::SizeDeltaX:
      return "sizeDelta.x";
    case AnimProperty::SizeDeltaY:
      return "sizeDelta.y";
    case AnimProperty::LocalScaleX:
      return "localScale.x";
    case AnimProperty::LocalScaleY:
      return "localScale.y";
    case AnimProperty::LocalScaleZ:
      return "localScale.z";
    case AnimProperty::LocalEulerX:
      return "localEulerAngles.x";
    case AnimProperty::LocalEulerY:
      return "localEulerAngles.y";
    case AnimProperty::LocalEulerZ:
      return "localEulerAngles.z";
    case AnimProperty::Active:
      return "active";
    case AnimProperty::ColorR:
      return "color.r";
    case AnimProperty::ColorG:
      return "color.g";
    case AnimProperty::ColorB:
      return "color.b";
    case AnimProperty::ColorA:
      return "color.a";
    case AnimProperty::Float:
      return "float";
  }
  // Reached only by a value outside the enumerators, such as a bad cast; the caller still gets
  // printable text.
  return "?";
}

}  // namespace engine
