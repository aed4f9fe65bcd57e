#pragma once
// A gentle breathing scale while its object is active (the ring behind a calling face,
// the answer handset, the typing dots), so a screen that waits still looks alive.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PulseEffect : public engine::Component {
 public:
  float scaleTo = 1.12f;  // times the object's own scale at the top of a breath
  float seconds = 0.6f;   // one way; a full breath takes twice this
  float delay = 0;        // before the first breath, to set several pulses out of step

  std::string TypeName() const override { return "PulseEffect"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Vec3 _restScale{1, 1, 1};
};
