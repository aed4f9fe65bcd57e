#pragma once
// A value between minValue and maxValue picked by pressing or dragging along the slider:
// the fill rectangle grows to the value and the handle sits at it. Pressing on the handle
// keeps the finger's offset from the handle's centre, so the handle does not jump.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Camera;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* r);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);

  float minValue() const { return _min; }
  void SetMinValue(float v);
  float maxValue() const { return _max; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool on);

  float value() const { return _value; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between min and max.
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  std::string TypeName() const override { return "Slider"; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool sendCallback);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
  bool MayDrag(const PointerEventData& eventData) const;
  int axis() const;
  bool reverseValue() const;
  RectTransform* ContainerOf(RectTransform* r) const;

  Ref<RectTransform> _fillRect, _handleRect;
  Direction _direction = Direction::LeftToRight;
  float _min = 0, _max = 1, _value = 0;
  bool _wholeNumbers = false;
  Vec2 _offset;
};

}  // namespace engine
