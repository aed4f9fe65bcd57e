/*
 * Holds the table of the fireworks tabs and turns tab, launcher and sound indices into catalogue
 * addresses and colours. A tab's index is its row in the table, and the picture addresses are
 * built from that number, so reordering rows also changes which pictures a tab gets.
 */
#include "content/games/fireworks/FireworksTabs.h"

namespace content::games::fireworks {

const std::vector<FireworksTab>& FireworksTabs() {
  static const std::vector<FireworksTab> kTabs = {
      {"FireworkNinjaGame", "FireworkNinja", U'\U0001F387', 0xB45CFF, true},      // sparkler, violet
      {"FountainGame", "Fountain", U'\U000026F2', 0x18B8C9, true},                // fountain, teal
      {"FireworkDrawingGame", "FireworkDrawing", U'\U0001F58C', 0xFF5C8A, true},  // paintbrush, pink
      {"StarTrailGame", "StarTrail", U'\U0001F320', 0x4D6BFF, false},             // shooting star, blue
      {"SurpriseBoxGame", "SurpriseBox", U'\U0001F381', 0xFF8A2B, false},         // gift, orange
  };
  return kTabs;
}

int FireworksTabOf(const std::string& entry) {
  const auto& tabs = FireworksTabs();
  for (size_t i = 0; i < tabs.size(); ++i)
    if (entry == tabs[i].entry) return static_cast<int>(i);
  // An unknown entry falls back to the first tab, so a caller cannot tell it from a real match
  // there.
  return 0;
}

std::string UpperPanelAddress(int tab) { return "FireworksUpperPanel_" + std::to_string(tab) + ".png"; }
std::string BottomPanelAddress(int tab) { return "FireworksBottomPanel_" + std::to_string(tab) + ".png"; }
std::string TabButtonAddress(int tab) { return "FireworksTabButton_" + std::to_string(tab) + ".png"; }
std::string TabIconAddress(int tab) { return "FireworksTabIcon_" + std::to_string(tab) + ".png"; }

std::uint32_t FountainColour(int launcher) {
  static const std::uint32_t kColours[kFountainCount] = {0xFF4FA3, 0xFFC21F, 0x3BE07A, 0x38C8FF, 0xB36BFF};
  // The remainder of a negative number is negative in C++; adding the count and reducing again
  // wraps -1 to the last colour.
  return kColours[((launcher % kFountainCount) + kFountainCount) % kFountainCount];
}
std::string FountainLauncherAddress(int launcher) {
  return "FountainLauncher_" + std::to_string(launcher) + ".png";
}

std::string FireworkBurstAddress(int variant) {
  // Sound files count from 1, unlike the pictures: variant 0 is "Firework Burst 1.wav".
  return "Firework Burst " + std::to_string(variant + 1) + ".wav";
}
std::string FountainSoundAddress(int variant) {
  return "Fountain Spray " + std::to_string(variant + 1) + ".wav";
}

}  // namespace content::games::fireworks
