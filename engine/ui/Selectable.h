#pragma once
// Base of the widgets a finger works (buttons, toggles, sliders): whether it takes input
// (its own flag and every canvas group above), its state (normal, highlighted under a
// hovering pointer, pressed, selected, disabled) and the transition that shows the state
// on its target graphic: a colour tint with a short fade, or a sprite swap.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  enum class Transition { None, ColorTint, SpriteSwap };
  struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  };

  bool interactable() const { return _interactable; }
  void SetInteractable(bool on);
  // Its own flag, and no canvas group above says otherwise.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  // The graphic the transition shows on; the first graphic on the object unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  Image* image() const;

  SelectionState currentSelectionState() const { return _state; }
  // Raised when the state changes (effects that follow it, such as interactive shadows).
  Event<SelectionState> stateChanged;

  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(PointerEventData* eventData) override;
  void OnDeselect(PointerEventData* eventData) override;

  std::string TypeName() const override { return "Selectable"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows canvas groups switching interaction on and off.
  void Update() override;

  bool isPointerInside() const { return _pointerInside; }
  bool isPointerDown() const { return _pointerDown; }
  bool hasSelection() const { return _hasSelection; }
  SelectionState ComputeState() const;
  void EvaluateAndTransition(bool instant = false);
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  bool _targetSet = false;
  bool _pointerInside = false, _pointerDown = false, _hasSelection = false;
  bool _lastInteractable = true;
  SelectionState _state = SelectionState::Normal;
  std::shared_ptr<Sprite> _normalSprite;  // the image's own sprite, for swapping back
  bool _spriteSaved = false;
};

}  // namespace engine
