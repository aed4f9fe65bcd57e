#pragma once
// One part of a tap-colouring picture: black until tapped, then it fades in with the
// colour chosen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class SpriteRenderer;
}

class ColoringGame_Manager;

class ColoringGame_ColorTap : public engine::Component, public engine::IPointerDownHandler {
 public:
  static constexpr float kFadeSeconds = 0.2f;

  engine::Color prevColor = engine::Color::Black();
  bool check = true;  // until the part is first coloured

  void OnPointerDown(engine::PointerEventData& eventData) override { ClickAction(); }
  void ClickAction();
  // The part's colour now (opaque black at the start).
  engine::Color CurrentColor() const;
  // Takes `colour` from transparent to opaque over kFadeSeconds.
  void StartColouring(engine::Color colour);

  std::string TypeName() const override { return "ColoringGame_ColorTap"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
  ColoringGame_Manager* _gameManager = nullptr;
  double _fadeStart = -1;
};
