#pragma once
// The four spinners and their colour themes, by button index, with the picture names the
// art and the template share.
#include <cstdint>
#include <string>

namespace content::games::fidget {

struct SpinnerLook {
  const char* name;
  int lobes;
  std::uint32_t body[2];     // body gradient, light to deep
  std::uint32_t caps[3];     // the lobes' caps, in turn
  char32_t sticker;          // emoji on every cap; 0 for plain caps
  std::uint32_t sky[3];      // the theme's background, top to bottom
  std::uint32_t panel[2];    // upper and bottom panels, light to deep
  std::uint32_t circle;      // the transition circle
};

inline constexpr SpinnerLook kSpinnerLooks[] = {
    {"Rainbow", 3, {0xFF7A6B, 0xE0304A}, {0xFFD23F, 0x3DB7FF, 0x5AD44A}, 0,
     {0xC9F3FF, 0x86D9F5, 0x4DB5E8}, {0x9BEBFF, 0x2F8FE0}, 0x4DB5E8},
    {"Starry", 4, {0xC98BFF, 0x7A3FE0}, {0xFFE14D, 0xFF8AD8, 0x7FE3FF}, U'\u2B50',
     {0x3B2A8C, 0x5E3FBF, 0xA368E8}, {0xC9A8FF, 0x6A3FD0}, 0x7A4BE0},
    {"Flower", 6, {0xFFC94D, 0xFF8A1C}, {0xFF6FA8, 0xFFFFFF, 0xFF6FA8}, U'\U0001F338',
     {0xE6FFD0, 0xB8EE8A, 0x7CCF5A}, {0xC8F7A0, 0x45B048}, 0x5FC451},
    {"Friends", 3, {0x8FD3FF, 0x3D7BFF}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, 0,
     {0xFFE3F1, 0xFFB8DA, 0xF783BC}, {0xFFC2E0, 0xE0468C}, 0xF25C9A},
};
inline constexpr int kSpinnerCount = 4;
// The friends' faces on the last spinner's caps.
inline constexpr char32_t kFriendFaces[3] = {U'\U0001F436', U'\U0001F431', U'\U0001F430'};

inline std::string SpinnerAddress(int i) { return "Spinner_" + std::string(kSpinnerLooks[i].name) + ".png"; }
inline std::string SpinnerBackgroundAddress(int i) {
  return "SpinnerBackground_" + std::string(kSpinnerLooks[i].name) + ".png";
}
inline std::string SpinnerUpperPanelAddress(int i) {
  return "SpinnerUpperPanel_" + std::string(kSpinnerLooks[i].name) + ".png";
}
inline std::string SpinnerBottomPanelAddress(int i) {
  return "SpinnerBottomPanel_" + std::string(kSpinnerLooks[i].name) + ".png";
}
inline std::string SpinnerButtonAddress(int i) { return "SpinnerButton_" + std::string(kSpinnerLooks[i].name) + ".png"; }

}  // namespace content::games::fidget
