#pragma once
// The little dance of a category button: "click" makes it bounce up and stay big while
// chosen, "idle" settles it back.
#include <string>

#include "engine/core/Component.h"

namespace PaintingGame {

class CategoryIcon : public engine::Component {
 public:
  static constexpr float kChosenScale = 1.15f;
  void SetTrigger(const std::string& trigger);
  bool chosen() const { return _chosen; }
  std::string TypeName() const override { return "CategoryIcon"; }

 protected:
  bool WantsUpdates() const override { return false; }

 private:
  bool _chosen = false;
};

}  // namespace PaintingGame
