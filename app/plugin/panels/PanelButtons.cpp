/*
 * Finds a panel's parts for the handlers that wire them: a button by its child's name, or the
 * first text under an object.
 */
#include "app/plugin/panels/PanelButtons.h"

#include "app/plugin/Log.h"
#include "app/util/extensions/TransformExtension.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VedeZerEdodoz {

engine::Button* BindChildButton(engine::GameObject& panel, const std::string& childName,
                                std::function<void()> onClick) {
  engine::Transform* child = Library::Extensions::TransformExtension::FindDeepChild(panel.transform(), childName);
  engine::Button* button = child ? child->gameObject().GetComponent<engine::Button>() : nullptr;
  // A child that exists but has no Button component counts as missing too.
  if (!button) {
    Log::PrintError("No button named " + childName + " on " + panel.name());
    return nullptr;
  }
  // The handler is added to those already there, so binding twice runs both.
  button->onClick.Add(std::move(onClick));
  return button;
}

engine::Text* FirstText(engine::GameObject& root) { return root.GetComponentInChildren<engine::Text>(true); }

}  // namespace VedeZerEdodoz
