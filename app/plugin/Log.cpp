/*
 * Passes lines to the engine log only while a stored predicate exists and answers true; it is
 * asked on each line, so a changed switch counts at once.
 */
#include "app/plugin/Log.h"

#include "engine/core/Log.h"

namespace VedeZerEdodoz {

namespace {
std::function<bool()>& Switch() {
  static std::function<bool()> isOn;
  return isOn;
}
void Write(const std::string& msg) {
  auto& on = Switch();
  if (on && on()) engine::Log::Info("Plugin Manager: " + msg);
}
}  // namespace

void Log::Print(const std::string& msg) { Write(msg); }
void Log::PrintError(const std::string& msg) { Write(msg); }
void Log::SetSwitch(std::function<bool()> isOn) { Switch() = std::move(isOn); }

}  // namespace VedeZerEdodoz
