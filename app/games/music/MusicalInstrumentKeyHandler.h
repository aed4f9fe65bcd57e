#pragma once
// A key that plays its note when pressed, after showing every effect on its object (in
// component order), and lets the effects ease back when released.
#include <memory>
#include <string>
#include <vector>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "app/games/music/InstrumentTouchHandler.h"
#include "engine/audio/AudioClip.h"

class MusicalInstrumentKeyHandler : public InstrumentTouchHandler {
 public:
  std::shared_ptr<const engine::audio::AudioClip> _noteAudioClip;

  std::string TypeName() const override { return "MusicalInstrumentKeyHandler"; }

 protected:
  void Start() override;
  void OnKeyPressed() override;
  void OnKeyReleased() override;

 private:
  void GatherEffects();

  std::vector<IMusicalInstrumentKeyEffectHandler*> _musicalInstrumentKeyEffects;
  bool _gathered = false;
};
