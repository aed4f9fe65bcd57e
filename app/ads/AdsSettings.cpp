/*
 * Turns the JSON text of the ads settings into an AdsSettings value, field by field over the
 * struct's defaults. Each reader looks up its key and writes to its output only when the value has
 * the right type, so one bad entry costs only that field. A missing key is silent, while a wrong
 * type or an unknown name is logged through Warn.
 */
#include "app/ads/AdsSettings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/plugin/AppSettings.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz::Scripts {

namespace ads = engine::platform::ads;
using nlohmann::json;

namespace {

void Warn(const std::string& key, const std::string& why) {
  engine::Log::Warning("Ads settings: \"" + key + "\" " + why + "; the default is kept");
}

// Strict about the type: 1 or "true" is refused with a warning and the value already in out stays.
void ReadBool(const json& doc, const char* key, bool& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  if (it->is_boolean())
    out = it->get<bool>();
  else
    Warn(key, "is not true or false");
}

// Accepts whole and fractional JSON numbers alike.
void ReadNumber(const json& doc, const char* key, float& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return;
  if (it->is_number())
    out = it->get<float>();
  else
    Warn(key, "is not a number");
}

// Goes through all the keys without stopping at the first hit, so a later key overrides an earlier
// one. With "bannerADUnitId" set to "a" and "_bannerADUnitId" set to "b", the result is "b".
void ReadText(const json& doc, std::initializer_list<const char*> keys, std::string& out) {
  for (const char* key : keys) {
    auto it = doc.find(key);
    if (it == doc.end()) continue;
    if (it->is_string())
      out = it->get<std::string>();
    else
      Warn(key, "is not text");
  }
}

void ReadPosition(const json& doc, ads::AdPosition& out) {
  static const std::map<std::string, ads::AdPosition> names = {{"Top", ads::AdPosition::Top},
                                                               {"Bottom", ads::AdPosition::Bottom},
                                                               {"TopLeft", ads::AdPosition::TopLeft},
                                                               {"TopRight", ads::AdPosition::TopRight},
                                                               {"BottomLeft", ads::AdPosition::BottomLeft},
                                                               {"BottomRight", ads::AdPosition::BottomRight},
                                                               {"Center", ads::AdPosition::Center}};
  auto it = doc.find("bannerAdPosition");
  if (it == doc.end()) return;
  // A value that is not text is mapped to end(), so it shares the warning with unknown names. The
  // match is case-sensitive: "top" is refused.
  auto found = it->is_string() ? names.find(it->get<std::string>()) : names.end();
  if (found != names.end())
    out = found->second;
  else
    Warn("bannerAdPosition", "is not one of Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center");
}

void ReadSize(const json& doc, BannerAdSizeEnum& out) {
  static const std::map<std::string, BannerAdSizeEnum> names = {
      {"Banner", BannerAdSizeEnum::Banner},
      {"MediumRectangle", BannerAdSizeEnum::MediumRectangle},
      {"LeaderBoard", BannerAdSizeEnum::LeaderBoard},
      {"AdaptiveBanner", BannerAdSizeEnum::AdaptiveBanner}};
  auto it = doc.find("bannerAdSize");
  if (it == doc.end()) return;
  // Whole numbers only: 5 gives AdaptiveBanner, whereas 5.0 is not an integer in JSON terms and
  // ends in the warning below.
  if (it->is_number_integer()) {
    // A number is taken as it stands, as the component's field takes any value; the
    // coordinator reports one outside the enumeration when it builds the banner.
    out = static_cast<BannerAdSizeEnum>(it->get<int>());
    return;
  }
  auto found = it->is_string() ? names.find(it->get<std::string>()) : names.end();
  if (found != names.end())
    out = found->second;
  else
    Warn("bannerAdSize", "is not one of Banner, MediumRectangle, LeaderBoard, AdaptiveBanner");
}

}  // namespace

AdsSettings AdsSettings::FromJson(const std::string& text) {
  AdsSettings s;
  // No text at all counts as no settings and gives the defaults without a warning.
  if (text.empty()) return s;
  // With exceptions switched off, malformed text yields a discarded value. That is not an object,
  // so the check below covers broken JSON as well as a valid array or plain number.
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    engine::Log::Warning("Ads settings are not a JSON object; the shipped defaults are used");
    return s;
  }
  ReadBool(doc, "isChildDirected", s.isChildDirected);
  ReadBool(doc, "hasBannerAds", s.hasBannerAds);
  ReadBool(doc, "ShowBannerAtStart", s.ShowBannerAtStart);
  ReadBool(doc, "useBannerTestId", s.useBannerTestId);
  ReadText(doc, {"bannerADUnitId", "_bannerADUnitId"}, s.bannerADUnitId);
  ReadPosition(doc, s.bannerAdPosition);
  ReadSize(doc, s.bannerAdSize);
  ReadBool(doc, "bannerAdCustomWidth", s.bannerAdCustomWidth);
  // The width takes a detour through a float because ReadNumber writes one. It starts from the
  // default, so a missing or wrong entry comes back unchanged, and a fraction is cut off: 320.7
  // becomes 320.
  float width = static_cast<float>(s.bannerAdWidth);
  ReadNumber(doc, "bannerAdWidth", width);
  s.bannerAdWidth = static_cast<int>(width);
  ReadBool(doc, "hasInterstitialAds", s.hasInterstitialAds);
  ReadBool(doc, "useInterstitialTestId", s.useInterstitialTestId);
  ReadText(doc, {"interstitialADUnitId", "_interstitialADUnitId"}, s.interstitialADUnitId);
  ReadNumber(doc, "TimeBetweenInterstitialAdInSecs", s.TimeBetweenInterstitialAdInSecs);
  return s;
}

// Parses the text anew on each call, so the result follows the current AppSettings and any
// warnings are logged again.
AdsSettings AdsSettings::Shipped() { return FromJson(AppSettings::Current().adsSettingsJson); }

}  // namespace VedeZerEdodoz::Scripts
