#pragma once
// A row of tool buttons folded behind a main button: tapping the main button fans the
// items out to its right (fading in) and turns it a little, tapping again folds them back.
#include <string>
#include <vector>

#include "app/games/nails/ToolsMenuItem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ease/Ease.h"

class ToolsMenu : public engine::Component {
 public:
  static engine::Event<> Color_1, Color_2, Color_3;
  static std::string current_Color;

  engine::Vec2 m_spacing{20, 0};
  float m_RotationDuration = 0.3f;
  engine::Ease m_RotationEase = engine::Ease::OutBack;
  float m_ExpandDuration = 0.4f;
  engine::Ease m_ExpandEase = engine::Ease::OutBack;
  float m_ExpandFadeDuration = 0.3f;
  float m_CollapseDuration = 0.3f;
  engine::Ease m_CollapseEase = engine::Ease::InBack;
  float m_CollapseFadeDuration = 0.2f;

  bool isExpanded = false;
  std::vector<engine::Ref<ToolsMenuItem>> menuItems;
  engine::Ref<engine::RectTransform> mainButton;
  engine::Vec2 mainButtonPosition;

  void ToggleMenu();
  void ToolsClicked(const std::string& name);
  std::string TypeName() const override { return "ToolsMenu"; }

 protected:
  void Start() override;

 private:
  void Expand();
  void Collapse();
  void Fade(ToolsMenuItem& item, float to, float duration);
};
