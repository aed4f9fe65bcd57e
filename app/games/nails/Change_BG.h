#pragma once
// A background that changes to the next picture of its list when tapped.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"

class Change_BG : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> m_Background_Sprites;
  int m_index = 0;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  std::string TypeName() const override { return "Change_BG"; }

 protected:
  bool WantsUpdates() const override { return false; }
};
