#pragma once
// The tabs of the fireworks hub, in their order along the bottom: the game each opens
// (its template's name is the tab's object name), the tab's emoji and its colour. The
// bake draws each tab's pictures from this list and the hub's template finds them by the
// same addresses.
#include <cstdint>
#include <string>
#include <vector>

namespace content::games::fireworks {

struct FireworksTab {
  const char* templateName;  // "FountainGame": the object template the tab loads
  const char* entry;         // the selection list's game that opens the hub on this tab
  char32_t emoji;
  std::uint32_t colour;  // the circle, the panels and the tab buttons
  // Whether the camera's bloom adds its halo round the sparks there. Off where the sparks
  // or the trail spread over most of the sky, which the bloom would cover whole.
  bool glow;
};

const std::vector<FireworksTab>& FireworksTabs();
// Index of the tab opened by the list's game `entry`; the first tab when none.
int FireworksTabOf(const std::string& entry);

// "FireworksUpperPanel_2.png" and so on: the pictures each tab gives the frame and the hub.
std::string UpperPanelAddress(int tab);
std::string BottomPanelAddress(int tab);
std::string TabButtonAddress(int tab);
std::string TabIconAddress(int tab);

inline constexpr int kFountainCount = 5;
std::uint32_t FountainColour(int launcher);
std::string FountainLauncherAddress(int launcher);

inline constexpr int kFireworkSoundCount = 4;
std::string FireworkBurstAddress(int variant);
inline constexpr int kFountainSoundCount = 3;
std::string FountainSoundAddress(int variant);
inline constexpr const char* kDrawingFireworkSound = "FireworkDrawing Pop.wav";

}  // namespace content::games::fireworks
