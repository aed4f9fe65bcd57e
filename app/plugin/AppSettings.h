#pragma once
// Settings of the build, read once at start-up from "Json/AppSettings.json" in the asset folder
// (every field optional; a missing or broken file leaves the defaults and says so).
#include <string>

namespace VedeZerEdodoz {

struct AppSettings {
  std::string productName = "Bramlet Wendrix";
  std::string version = "1.0.0";
  std::string packageName = "com.quorveldigital.bramletwendrix";
  std::string companyName = "Quorvel Digital";
  std::string supportMail = "support@quorveldigital.example";
  std::string webBase = "https://www.quorveldigital.example/";
  std::string privacyPolicyUrl = "https://www.quorveldigital.example/privacypolicy.php";
  std::string termsOfServiceUrl = "https://www.quorveldigital.example/terms_of_service.php";
  std::string moreAppsServer;  // empty: the cross-promotion catalogue stays offline
  std::string adsSettingsJson;
  // Every address that leaves the app from a screen a child uses (store pages, mail, the
  // maker's other apps) passes the parental gate first, and the gate rests after three
  // wrong answers in a row, as stores for children's apps require. Off: the direct links.
  bool gateLinksOut = true;
  bool debugConsole = false;  // carry the on-screen log console (developer builds)  // the ads coordinator's shipped settings, as JSON text

  static AppSettings& Current();
  // Reads <assetDir>/Json/AppSettings.json over the defaults.
  static void Load(const std::string& assetDir);
};

}  // namespace VedeZerEdodoz
