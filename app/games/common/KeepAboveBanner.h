#pragma once
// Keeps a panel at the bottom of a game above the banner's strip: while a banner shows,
// the panel rises by the banner's height (in its canvas's units), and settles back when
// the banner goes. Put it on the panel's RectTransform object; its anchored position at
// start is where it rests without a banner.
#include "engine/core/Component.h"

class KeepAboveBanner : public engine::Component {
 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  float _restingY = 0;  // canvas units, without a banner
  float _lift = -1;     // canvas units applied now (-1: not yet)
};
