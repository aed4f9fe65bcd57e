/*
 * Keeps a row or column of children going round by taking the child at one end and placing it
 * beside the child at the other. The drag and wheel handlers only record a direction in
 * positiveDrag; OnViewScroll then picks the axis, checks whether the end child has gone far enough
 * and moves at most one child per call. Sibling order must match the order on screen, because the
 * ends are found as the first and last child.
 */
#include "app/shell/InfiniteScroll.h"

#include "app/shell/ScrollContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace {
const char* Bool(bool v) { return v ? "True" : "False"; }
}  // namespace

void InfiniteScroll::Init() {
  _scrollRect = GetComponent<engine::ScrollRect>();
  if (!_scrollRect) return;
  if (scrollContent) {
    _scrollRect->vertical = scrollContent->vertical;
    _scrollRect->horizontal = scrollContent->horizontal;
  }
  // The vertical test waits for a scroll value above 1, which a view held at its ends would not
  // keep.
  _scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
}

engine::Transform* InfiniteScroll::Content() const {
  if (scrollContent) return &scrollContent->transform();
  return _scrollRect ? _scrollRect->content() : nullptr;
}

float InfiniteScroll::ScrollValue() const {
  if (!_scrollRect) return 0;
  return _scrollRect->vertical ? _scrollRect->verticalNormalizedPosition()
                               : _scrollRect->horizontalNormalizedPosition();
}

void InfiniteScroll::OnBeginDrag(engine::PointerEventData& eventData) {
  _lastDragPosition = eventData.position;
}

void InfiniteScroll::OnDrag(engine::PointerEventData& eventData) {
  bool vertical = scrollContent ? scrollContent->vertical : true;
  // A drag event without movement along the chosen axis counts as negative, since the comparison
  // is strict.
  positiveDrag =
      vertical ? eventData.position.y > _lastDragPosition.y : eventData.position.x > _lastDragPosition.x;
  _lastDragPosition = eventData.position;
}

void InfiniteScroll::OnScroll(engine::PointerEventData& eventData) {
  bool vertical = scrollContent ? scrollContent->vertical : true;
  // The wheel's sign is reversed for a horizontal list: a positive y delta means positive drag
  // when vertical and negative drag when horizontal.
  positiveDrag = vertical ? eventData.scrollDelta.y > 0 : eventData.scrollDelta.y < 0;
  engine::Log::Info(std::string("drag: ") + Bool(positiveDrag));
}

void InfiniteScroll::OnViewScroll() {
  if (!scrollContent || scrollContent->vertical)
    HandleVerticalScroll();
  else
    HandleHorizontalScroll();
}

bool InfiniteScroll::ReachedThreshold(engine::Transform& item) const {
  // The vertical case looks at the scroll position of the whole view and ignores the item; only
  // the horizontal case measures the item itself.
  if (!scrollContent || scrollContent->vertical)
    return positiveDrag ? ScrollValue() > 1 : ScrollValue() < 0.2f;
  // The item counts as out once its near edge is past the view's edge plus the threshold. With
  // childWidth 100, width 600, threshold 40 and ownX 0, a positive drag needs x - 50 > 340, so x
  // above 390; a negative one needs x below -390.
  float x = item.localPosition().x, half = scrollContent->childWidth / 2;
  float ownX = transform().localPosition().x, view = scrollContent->width / 2;
  if (positiveDrag) return x - half > ownX + view + outOfBoundsThreshold;
  return x + half < ownX - view - outOfBoundsThreshold;
}

void InfiniteScroll::HandleVerticalScroll() {
  engine::Log::Info("scroll value: " + std::to_string(ScrollValue()));
  engine::Transform* content = Content();
  if (!content || content->childCount() == 0) return;
  int last = content->childCount() - 1;
  // A positive drag takes the last child to the front, a negative one takes the first child to the
  // back.
  int currItemIndex = positiveDrag ? last : 0;
  engine::Log::Info("CurrItemIndex: " + std::to_string(currItemIndex));
  engine::Transform* currItem = content->GetChild(currItemIndex);
  if (!ReachedThreshold(*currItem)) {
    engine::Log::Info("Return ");
    return;
  }
  int endItemIndex = positiveDrag ? 0 : last;
  engine::Transform* endItem = content->GetChild(endItemIndex);
  float h = scrollContent ? scrollContent->childHeight : 0,
        gap = scrollContent ? scrollContent->itemSpacing : 0;
  engine::Vec3 p = endItem->localPosition();
  p.y = positiveDrag ? p.y - 1.5f * h + gap : p.y + 1.5f * h - gap;
  p.z = 0;
  currItem->SetLocalPosition(p);
  engine::Log::Info("Reached ");
  // The index changes along with the position, so the next call finds the new end child at the end
  // of the list.
  currItem->SetSiblingIndex(endItemIndex);
}

// Needs scrollContent to be set, as it is read here without a test; OnViewScroll comes here only
// when it is.
void InfiniteScroll::HandleHorizontalScroll() {
  engine::Transform* content = Content();
  if (!content || content->childCount() == 0) return;
  int last = content->childCount() - 1;
  int currItemIndex = positiveDrag ? last : std::min(5, last);
  engine::Log::Info("CurrItemIndex: " + std::to_string(currItemIndex));
  engine::Transform* currItem = content->GetChild(currItemIndex);
  if (!ReachedThreshold(*currItem)) {
    engine::Log::Info("Return ");
    return;
  }
  int endItemIndex = positiveDrag ? 0 : last;
  engine::Transform* endItem = content->GetChild(endItemIndex);
  float w = scrollContent->childWidth, gap = scrollContent->itemSpacing;
  engine::Vec3 p = endItem->localPosition();
  p.x = positiveDrag ? p.x - 1.5f * w + gap : p.x + 1.5f * w - gap;
  p.z = 0;
  currItem->SetLocalPosition(p);
  engine::Log::Info("Reached ");
  currItem->SetSiblingIndex(endItemIndex);
}

// Changes only the sibling order and sets no position. Values from 0.1 up to and including 1 leave
// the list alone.
void InfiniteScroll::TestingWithIndex() {
  engine::Log::Info("enter: ");
  engine::Transform* content = Content();
  if (!content || content->childCount() == 0) return;
  float value = ScrollValue();
  if (value < 0.1f) {
    engine::Log::Info("oublt: ");
    content->GetChild(0)->SetAsLastSibling();
  } else if (value > 1) {
    content->GetChild(content->childCount() - 1)->SetAsFirstSibling();
  }
}
