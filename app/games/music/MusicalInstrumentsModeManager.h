#pragma once
// The backing tracks of an instrument: at most one plays at a time, looping as the game's
// music. The default mode starts on the instrument's first frame; clicking the playing mode
// stops it, clicking another switches to its track.
#include <string>

#include "engine/core/Component.h"

class MusicalInstrumentsModeHandler;

class MusicalInstrumentsModeManager : public engine::Component {
 public:
  // The manager of the instrument on show, or null.
  static MusicalInstrumentsModeManager* Instance() { return InstanceRef().Get(); }

  engine::Ref<MusicalInstrumentsModeHandler> _defaultKeyboardMode;

  std::string TypeName() const override { return "MusicalInstrumentsModeManager"; }
  void SelectMode(MusicalInstrumentsModeHandler* mode);
  MusicalInstrumentsModeHandler* currentKeyboardMode() const { return _currentKeyboardMode.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Ref<MusicalInstrumentsModeManager>& InstanceRef();

  engine::Ref<MusicalInstrumentsModeHandler> _currentKeyboardMode;
};
