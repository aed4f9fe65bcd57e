#pragma once
// The plugin's debug log: lines prefixed "Plugin Manager: ", written only while the
// facade exists and its showLog switch is on. The facade tells this class how to ask.
#include <functional>
#include <string>

namespace VedeZerEdodoz {

class Log {
 public:
  static void Print(const std::string& msg);
  static void PrintError(const std::string& msg);
  // Set by the facade when it starts (and cleared when it goes): answers showLog.
  static void SetSwitch(std::function<bool()> isOn);
};

}  // namespace VedeZerEdodoz
