#pragma once
// One button of an expanding tool row; remembers its name, picture and place.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"

class ToolsMenuItem : public engine::Component {
 public:
  std::string itemName;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::RectTransform> trans;
  std::string TypeName() const override { return "ToolsMenuItem"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }
};
