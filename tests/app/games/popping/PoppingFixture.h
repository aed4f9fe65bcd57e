#pragma once
// The popping games' test kit: the game kit's fixture with a plugin facade whose touch
// blocker can be read, and touches delivered straight to a component.
#include <string>

#include "app/plugin/PluginManager.h"
#include "engine/core/RectTransform.h"
#include "app/plugin/TouchBlockHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "tests/kit/GameTest.h"

namespace poppingtest {

using gametest::Clip;
using gametest::Picture;
using gametest::RectUnder;
using gametest::Tone;

class PoppingTest : public gametest::GameTest {
 protected:
  VedeZerEdodoz::PluginManager* facade = nullptr;

  // A facade with only the touch blocker, so blocking can be watched.
  void AddFacade() {
    auto* go = engine::GameObject::Create("PluginManager");
    auto* blocker = go->AddComponent<VedeZerEdodoz::TouchBlockHandler>();
    blocker->touchBlockPanel = engine::GameObject::Create("TouchBlock", &go->transform());
    facade = go->AddComponent<VedeZerEdodoz::PluginManager>();
    tw.Step();
  }
  bool TouchesBlocked() const { return facade && facade->IsTouchBlockEnabled(); }

  template <typename T>
  static void PointerDown(T& target) {
    engine::PointerEventData data;
    target.OnPointerDown(data);
  }
  template <typename T>
  static void Click(T& target) {
    engine::PointerEventData data;
    target.OnPointerClick(data);
  }
};

}  // namespace poppingtest
