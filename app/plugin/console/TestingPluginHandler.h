#pragma once
// A test panel whose buttons exercise the plugin's gate, settings and dialogs.
#include "engine/core/Component.h"

namespace VedeZerEdodoz {

class TestingPluginHandler : public engine::Component {
 public:
  void OpenParentalGate();
  void ShowSettings();
  void ShowPopUpWithNoButton();
  void ShowPopUpWithSingleButton();
  void ShowPopUpWithDoubleButton();
};

}  // namespace VedeZerEdodoz
