#pragma once
// An on/off switch: a click flips isOn, onValueChanged hears the new value, and the
// graphic (a tick) fades in when on and out when off. In a toggle group, turning one on
// turns the others off first, so listeners hear the one going off before the one going on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None, Fade };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Event<bool> onValueChanged;

  Graphic* graphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* g);

  bool isOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(PointerEventData& eventData) override;
  std::string TypeName() const override { return "Toggle"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool sendCallback);
  void JoinGroup(ToggleGroup* g, bool remember);
  void PlayEffect(bool instant);

  Ref<Graphic> _graphic;
  Ref<ToggleGroup> _group;
  bool _isOn = true;
};

}  // namespace engine
