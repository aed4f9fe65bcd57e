/*
 * Measures the content rectangle, then places the children along one axis from their index and the
 * first child's size.
 */
#include "app/shell/ScrollContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

void ScrollContent::Layout() {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rect) return;
  width = rect->rect().width - 2 * horizontalMargin;
  height = rect->rect().height - 2 * verticalMargin;
  horizontal = !vertical;
  // Without children the margin-adjusted size is still set, while the child size keeps its earlier
  // values.
  if (rect->childCount() == 0) return;
  if (auto* first = dynamic_cast<engine::RectTransform*>(rect->GetChild(0))) {
    childWidth = first->rect().width;
    childHeight = first->rect().height;
  }
  // Horizontal example: width 600, child 100 and spacing 20 give x = -250, -130, -10.
  for (int i = 0; i < rect->childCount(); ++i) {
    engine::Transform* child = rect->GetChild(i);
    engine::Vec3 p = child->localPosition();
    float fi = static_cast<float>(i);
    if (vertical)
      p.y = height + fi * (childHeight - itemSpacing);
    else
      p.x = -width / 2 + childWidth / 2 + fi * (childWidth + itemSpacing);
    p.z = 0;
    child->SetLocalPosition(p);
  }
}
