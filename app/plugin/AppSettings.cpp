/*
 * Holds one process-wide settings object and refills it from a JSON file laid over the built-in
 * defaults. Load rewrites that object in place, so references taken earlier from Current see the
 * new values, while strings copied out before it stay old.
 */
#include "app/plugin/AppSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace VedeZerEdodoz {

AppSettings& AppSettings::Current() {
  static AppSettings s;
  return s;
}

void AppSettings::Load(const std::string& assetDir) {
  AppSettings& s = Current();
  // Back to the defaults first, so a second Load keeps nothing from the one before.
  s = AppSettings{};
  std::string file = assetDir + "/Json/AppSettings.json";
  std::ifstream f(file);
  if (!f) {
    engine::Log::Warning("App settings not found at " + file + "; using the built-in defaults");
    return;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  // With exceptions switched off, malformed text gives a discarded value, which is not an object,
  // so the next test catches it.
  auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Warning("App settings at " + file + " are not a JSON object; using the built-in defaults");
    return;
  }
  // A missing key or a value of another type leaves the default: "version": 2 keeps "1.0.0".
  auto text = [&](const char* key, std::string& out) {
    if (auto it = doc.find(key); it != doc.end() && it->is_string()) out = it->get<std::string>();
  };
  text("productName", s.productName);
  text("version", s.version);
  text("packageName", s.packageName);
  text("companyName", s.companyName);
  text("supportMail", s.supportMail);
  text("webBase", s.webBase);
  text("privacyPolicyUrl", s.privacyPolicyUrl);
  text("termsOfServiceUrl", s.termsOfServiceUrl);
  text("moreAppsServer", s.moreAppsServer);
  if (auto it = doc.find("debugConsole"); it != doc.end() && it->is_boolean()) s.debugConsole = it->get<bool>();
  if (auto it = doc.find("gateLinksOut"); it != doc.end() && it->is_boolean()) s.gateLinksOut = it->get<bool>();
  if (auto it = doc.find("ads"); it != doc.end() && it->is_object()) s.adsSettingsJson = it->dump();
  // QA points a run at a local catalogue server without rebuilding the settings.
  if (const char* server = std::getenv("WENDRIX_MOREAPPS_SERVER")) s.moreAppsServer = server;
}

}  // namespace VedeZerEdodoz
