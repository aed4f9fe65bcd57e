/*
 * Maps a value in a range to anchors of the fill and handle, and a pointer position back to a
 * value. Pointer events pass through UpdateDrag to SetNormalizedValue and on to Set, which clamps,
 * stores, redraws and then notifies. Both directions of the mapping use axis and reverseValue, so
 * they must change together.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

namespace {
float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

void Slider::SetFillRect(RectTransform* r) {
  _fillRect = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  _handleRect = r;
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  _direction = d;
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  _min = v;
  Set(_value, true);
  // Needed besides Set, which returns early when the value stays the same although its place
  // moves: 5 in 0..10 sits at 0.5, but in 0..20 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  _max = v;
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  _wholeNumbers = on;
  Set(_value, true);
  UpdateVisuals();
}

int Slider::axis() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
  return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // The bounds are sorted because std::clamp requires low <= high and min may be set above max.
  float c = std::clamp(v, std::min(_min, _max), std::max(_min, _max));
  return _wholeNumbers ? std::round(c) : c;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed one works: min 10, max 0, value 7 gives -3 /
  // -10 = 0.3.
  if (std::fabs(_max - _min) < 1e-6f) return 0;
  return Clamp01((_value - _min) / (_max - _min));
}

void Slider::SetNormalizedValue(float v) { SetValue(Lerp(_min, _max, Clamp01(v))); }

void Slider::Set(float v, bool sendCallback) {
  float next = ClampValue(v);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (next == _value) return;
  _value = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(next);
}

RectTransform* Slider::ContainerOf(RectTransform* r) const {
  return r ? RectTransform::Of(r->parent()) : nullptr;
}

void Slider::UpdateVisuals() {
  float nv = normalizedValue();
  int a = axis();
  if (RectTransform* fill = _fillRect.Get(); fill && ContainerOf(fill)) {
    Vec2 amin{0, 0}, amax{1, 1};
    auto* image = fill->gameObject().GetComponent<Image>();
    // A Filled image shows the value by its fill amount, so its anchors stay at full size.
    if (image && image->type() == Image::Type::Filled)
      image->SetFillAmount(nv);
    else if (reverseValue())
      SetAxis(amin, a, 1 - nv);
    else
      SetAxis(amax, a, nv);
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = _handleRect.Get(); handle && ContainerOf(handle)) {
    Vec2 amin{0, 0}, amax{1, 1};
    float at = reverseValue() ? 1 - nv : nv;
    SetAxis(amin, a, at);
    SetAxis(amax, a, at);
    handle->SetAnchors(amin, amax);
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
  // The handle's parent is the preferred track; the fill's parent serves sliders without a handle.
  RectTransform* clickRect = ContainerOf(_handleRect.Get());
  if (!clickRect) clickRect = ContainerOf(_fillRect.Get());
  if (!clickRect) return;
  Rect r = clickRect->rect();
  int a = axis();
  float length = a == 0 ? r.width : r.height;
  if (length <= 0) return;
  Vec2 local;
  if (!ui::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, camera, local)) return;
  // Measures from the rectangle's corner. With x -100, width 200, a local point at -40 and an
  // offset of 10: (60 - 10) / 200 = 0.25.
  local -= Vec2{r.x, r.y};
  float v = Clamp01(Axis(local - _offset, a) / length);
  SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  _offset = {};
  RectTransform* handle = _handleRect.Get();
  Vec2 pressAt = eventData.pointerPressRaycast.screenPosition;
  // A press on the handle only stores the grip offset and leaves the value alone; a press
  // elsewhere moves the value there at once, with no offset.
  if (ContainerOf(handle) && ui::RectangleContainsScreenPoint(*handle, pressAt, eventData.pressEventCamera())) {
    Vec2 local;
    if (ui::ScreenPointToLocalPointInRectangle(*handle, pressAt, eventData.pressEventCamera(), local)) _offset = local;
  } else {
    UpdateDrag(eventData, eventData.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Written directly, so enabling does not raise onValueChanged.
  _value = ClampValue(_value);
  UpdateVisuals();
}

}  // namespace engine
