/*
 * Moves a content rectangle under a view rectangle in answer to drags, wheel input and leftover
 * velocity. UpdateBounds caches both boxes in the view's local space, and CalculateOffset reads
 * that cache to tell how far a move would overshoot, so the boxes must be fresh before it is
 * called. Drag handlers place the content directly; LateUpdate turns that movement into velocity,
 * then coasts or springs back once the drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

namespace {

// Picks x for axis 0 and y otherwise, so one loop can serve both axes.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past an edge appears to go: less and less.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a view of 100, a pull of 100 shows as about 35.5 (1 - 1 / 1.55, times 100); no finite
  // pull reaches the full view size.
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the classic game-programming smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // A step that passes the target is stopped on it with zero velocity, so the spring cannot swing
  // out to the other side.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = _viewport.Get()) return v;
  return RectTransform::Of(&transform());
}

ScrollRect::Box ScrollRect::ContentBoundsInView() const {
  RectTransform* view = viewRect();
  RectTransform* content = _content.Get();
  if (!view || !content) return {};
  // Corners travel through world space, so rotation and scale of the content are included in the
  // box.
  Mat4 toView = view->worldToLocalMatrix();
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (Vec3 corner : content->GetWorldCorners()) {
    Vec3 p = toView.MultiplyPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  if (!view) return;
  Rect vr = view->rect();
  _viewBounds = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
  RectTransform* content = _content.Get();
  if (!content) {
    _contentBounds = {};
    return;
  }
  _contentBounds = ContentBoundsInView();
  // Content smaller than the view behaves as if it were as large, placed by its pivot.
  Vec2 size = _contentBounds.size();
  Vec2 centre = (_contentBounds.min + _contentBounds.max) * 0.5f;
  Vec2 excess = _viewBounds.size() - size;
  Vec2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (At(excess, axis) > 0) {
      // Growing the box around the pivot: view 0..100, content 0..40 and pivot 0 give an excess of
      // 60, move the centre from 20 to 50 and make the box 0..100.
      At(centre, axis) -= At(excess, axis) * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(_viewBounds.size(), axis);
    }
  }
  _contentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add after moving by `delta` so that no gap shows at an edge. View
// 0..100, content 0..300 and a delta of +20 leave a gap of 20 on the left, so the result is -20.
// Locked axes and unrestricted movement give zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 min = _contentBounds.min, max = _contentBounds.max;
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    float maxOffset = _viewBounds.max.x - max.x, minOffset = _viewBounds.min.x - min.x;
    // UpdateBounds makes the content box at least as large as the view, so only one side can show
    // a real gap; the tolerance ignores rounding noise.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    float maxOffset = _viewBounds.max.y - max.y, minOffset = _viewBounds.min.y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* content = _content.Get();
  if (!content) return;
  Vec2 current = content->anchoredPosition();
  // Locked axes keep their current value, so callers may compute both freely.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Clears leftover coasting before a drag starts.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !_content) return;
  UpdateBounds();
  _pointerStartLocalCursor = {};
  if (RectTransform* view = viewRect())
    ui::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(),
                                           _pointerStartLocalCursor);
  // Start position and start cursor belong together: OnDrag works from their totals, not from
  // per-frame steps.
  _contentStartPosition = _content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !_content)
    return;
  RectTransform* view = viewRect();
  Vec2 cursor;
  if (!view || !ui::ScreenPointToLocalPointInRectangle(*view, eventData.position, eventData.pressEventCamera(), cursor))
    return;
  UpdateBounds();
  // Recomputed from the drag's start, so earlier edge corrections do not pile up.
  Vec2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
  Vec2 offset = CalculateOffset(position - _content->anchoredPosition());
  // Puts the content exactly on the edge; elastic movement then gives back a damped share. With a
  // view of 100 and a pull 100 past the left edge, the offset is -100 and RubberDelta is -35.5,
  // leaving the content 35.5 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !_content) return;
  UpdateBounds();
  Vec2 delta = eventData.scrollDelta;
  delta.y *= -1;  // wheels count down as positive; content moves up for that
  if (vertical && !horizontal) {
    // With a single free axis the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vec2 position = _content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here; LateUpdate springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - _content->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = _content.Get();
  if (!content) return;
  // Pending layout can change the content's size, so it must settle before the bounds are
  // measured.
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float dt = World::Current().clock().unscaledDeltaTime();
  // A zero delta asks how far the content is out of bounds where it stands.
  Vec2 offset = CalculateOffset({});
  if (!_dragging && (offset != Vec2{} || _velocity != Vec2{}) && dt > 0) {
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        // The current velocity feeds the spring, so a fling past the edge slows and returns
        // smoothly.
        float speed = At(_velocity, axis);
        At(position, axis) =
            SmoothDamp(At(content->anchoredPosition(), axis), At(content->anchoredPosition(), axis) + At(offset, axis),
                       speed, elasticity, dt);
        // Speeds below one unit per second count as rest; otherwise the motion would fade without
        // ever ending.
        if (std::fabs(speed) < 1) speed = 0;
        At(_velocity, axis) = speed;
      } else if (inertia) {
        // The power makes the slowing independent of frame rate: at 0.135, a speed of 1000 falls
        // to 135 after one second, however many frames that took.
        At(_velocity, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
        At(position, axis) += At(_velocity, axis) * dt;
      } else {
        At(_velocity, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      offset = CalculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (_dragging && inertia && dt > 0) {
    // Must run before _prevPosition is overwritten below, as it still holds the last recorded
    // position here.
    Vec2 newVelocity = (content->anchoredPosition() - _prevPosition) / dt;
    // Blending evens out jerky frames: a dt of 0.02 takes a fifth of the new speed, and 0.1 or
    // more takes all of it.
    _velocity = Vec2::Lerp(_velocity, newVelocity, std::min(1.0f, dt * 10));
  }
  if (!_hasPrev || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
      content->anchoredPosition() != _prevPosition) {
    // The first pass after enabling only records a baseline and raises nothing. A resized view
    // also counts as a change.
    if (_hasPrev) onValueChanged.Invoke(normalizedPosition());
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _prevPosition = content->anchoredPosition();
    _hasPrev = true;
  }
}

float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  float hidden = _contentBounds.size().x - _viewBounds.size().x;
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0) return _viewBounds.min.x > _contentBounds.min.x ? 1.0f : 0.0f;
  // Content -50..250 in a view 0..100 hides 200, giving 50 / 200 = 0.25.
  return (_viewBounds.min.x - _contentBounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  float hidden = _contentBounds.size().y - _viewBounds.size().y;
  if (hidden <= 0) return _viewBounds.min.y > _contentBounds.min.y ? 1.0f : 0.0f;
  return (_viewBounds.min.y - _contentBounds.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedPositionOn(p.x, 0);
  SetNormalizedPositionOn(p.y, 1);
}

// Inverse of the getters: 0.25 with 200 hidden puts the content's minimum 50 before the view's.
// The value is not clamped, so numbers outside 0..1 place the content past an edge.
void ScrollRect::SetNormalizedPositionOn(float value, int axis) {
  RectTransform* content = _content.Get();
  if (!content) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
  float contentMin = At(_viewBounds.min, axis) - value * hidden;
  Vec3 local = content->localPosition();
  float target = (axis == 0 ? local.x : local.y) + contentMin - At(_contentBounds.min, axis);
  if (std::fabs((axis == 0 ? local.x : local.y) - target) > 0.01f) {
    (axis == 0 ? local.x : local.y) = target;
    content->SetLocalPosition(local);
    // Otherwise coasting would carry the content away from the place just set.
    At(_velocity, axis) = 0;
    UpdateBounds();
  }
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
  if (Canvas* c = gameObject().GetComponentInParent<Canvas>()) c->RebuildLayoutIfDirty();
}

// Drops the old baseline, so changes made while disabled raise no event.
void ScrollRect::OnEnable() { _hasPrev = false; }

void ScrollRect::OnDisable() {
  // OnDrag ignores further moves until a new drag begins.
  _dragging = false;
  _velocity = {};
}

}  // namespace engine
