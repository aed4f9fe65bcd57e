#pragma once
// A backing-track button of an instrument: white while its track plays, grey otherwise.
// Clicks go to the instrument's mode manager, which decides what starts and stops.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class SpriteRenderer;
}

class MusicalInstrumentsModeHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr engine::Color _activeColor{1, 1, 1, 1};
  static constexpr engine::Color _inActiveColor{0.25f, 0.25f, 0.25f, 1};

  std::shared_ptr<const engine::audio::AudioClip> _modeMusic;

  std::string TypeName() const override { return "MusicalInstrumentsModeHandler"; }
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void SetActive(bool active);

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
