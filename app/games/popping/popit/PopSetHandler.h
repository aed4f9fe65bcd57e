#pragma once
// One row (or ring) of pops that share a colour: added to the set's object when the toy
// sets itself up.
#include <functional>
#include <vector>

#include "app/games/popping/popit/PopSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace VidOvEzuzu::Common::Scripts {

class PopHandler;

class PopSetHandler : public engine::Component {
 public:
  std::vector<engine::Ref<PopHandler>> _popHandlers;  // in child order

  // Collects the set's pops; returns how many there are.
  int InitPops();
  void SetUpPop(const PopSprite& popSprite, const std::function<void()>& onPop);
  void ResetAllPops();

  std::string TypeName() const override { return "PopSetHandler"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace VidOvEzuzu::Common::Scripts
