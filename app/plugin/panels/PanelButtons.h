#pragma once
// Small helpers for wiring the panels' buttons by child name.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VedeZerEdodoz {

// Binds the button on the child named `childName` (searched depth first); logs when missing.
engine::Button* BindChildButton(engine::GameObject& panel, const std::string& childName, std::function<void()> onClick);
// The first text field among the object's descendants.
engine::Text* FirstText(engine::GameObject& root);

}  // namespace VedeZerEdodoz
