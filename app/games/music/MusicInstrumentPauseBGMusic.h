#pragma once
// On an instrument that has no backing track of its own: the game's music falls silent as
// the instrument appears, so a track left by the previous instrument does not play on.
#include <string>

#include "engine/core/Component.h"

class MusicInstrumentPauseBGMusic : public engine::Component {
 public:
  std::string TypeName() const override { return "MusicInstrumentPauseBGMusic"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }
};
