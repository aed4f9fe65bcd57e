#pragma once
// The sizes layout sees for a rectangle: among the enabled layout elements on its object,
// the one with the highest priority that has an opinion decides each value (ties go to
// the larger value). A preferred size is never below the minimum.
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

namespace LayoutUtility {

// axis: 0 horizontal, 1 vertical.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
inline float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
inline float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
inline float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
inline float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
inline float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }

using LayoutProperty = float (ILayoutElement::*)() const;
float GetLayoutProperty(const RectTransform& rect, LayoutProperty property, float defaultValue);

}  // namespace LayoutUtility
}  // namespace engine
