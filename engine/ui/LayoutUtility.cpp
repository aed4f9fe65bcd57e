/*
 * Settles one layout value for a rectangle in a single pass over the components on its object. The
 * size functions pick the getter for the axis and hand it to GetLayoutProperty as a member
 * pointer.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine::LayoutUtility {

float GetLayoutProperty(const RectTransform& rect, LayoutProperty property, float defaultValue) {
  float value = defaultValue;
  int best = -1000000;
  for (const auto& c : rect.gameObject().components()) {
    if (!c->enabled() || !c->IsAlive()) continue;
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    int priority = e->layoutPriority();
    if (priority < best) continue;
    float v = (e->*property)();
    // Skipped before best is raised, so a lower priority can still decide: with priority 1
    // answering -1 and priority 0 answering 30, the result is 30.
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

float GetMinSize(const RectTransform& rect, int axis) {
  return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred =
      GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
  return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace engine::LayoutUtility
