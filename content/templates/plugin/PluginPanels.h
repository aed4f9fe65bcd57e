#pragma once
// The adult panels of the common canvas, each built hidden under its canvas.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VedeZerEdodoz {
class SettingsHandler;
class PopUpDialogHandler;
class RateUsDialogHandler;
}  // namespace VedeZerEdodoz

namespace content::templates {

engine::GameObject* BuildSettingsPanel(engine::Transform& canvas, VedeZerEdodoz::SettingsHandler& handler);
engine::GameObject* BuildParentalGate(engine::Transform& canvas);
engine::GameObject* BuildPopUpDialog(engine::Transform& canvas, VedeZerEdodoz::PopUpDialogHandler& handler);
engine::GameObject* BuildRateUsDialog(engine::Transform& canvas, VedeZerEdodoz::RateUsDialogHandler& handler);
engine::GameObject* BuildDebugConsole(engine::Transform& canvas);
engine::GameObject* BuildCurtain(engine::Transform& plugin);

}  // namespace content::templates
