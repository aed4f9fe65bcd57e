#pragma once
// The plugin's run-wide flags back to a fresh start (tests).
namespace VedeZerEdodoz {

void ResetPluginRunState();

}  // namespace VedeZerEdodoz
