#pragma once
// The instruments of the music toy, in toolbar order, with the names their templates and
// pictures share and the colours of their looks.
#include <cstdint>
#include <string>

namespace content::games::music {

struct InstrumentLook {
  const char* name;        // template name and toggle name
  char32_t icon;           // toolbar emoji; 0 when the icon is drawn
  std::uint32_t light;     // panel and toolbar colours
  std::uint32_t deep;
  std::uint32_t circle;    // the transition circle
  std::uint32_t sky[3];    // backdrop, top to bottom
};

inline constexpr InstrumentLook kInstrumentLooks[] = {
    {"Piano", U'\U0001F3B9', 0xFFB3D9, 0xE0468C, 0xFF6FB0, {0xFFE3F1, 0xFFC2E0, 0xF99ACB}},
    {"Xylophone", 0, 0xB8F5A0, 0x3BB54A, 0x5FD16B, {0xE8FFD9, 0xC3F2A8, 0x8ADB7A}},
    {"Drums", U'\U0001F941', 0xFFD98A, 0xF08A1C, 0xFFA726, {0xFFF4D6, 0xFFDCA0, 0xFFB870}},
    {"Trumpet", U'\U0001F3BA', 0xA8D8FF, 0x2F7BFF, 0x4D9BFF, {0xE0F2FF, 0xB5DCFF, 0x86BBFF}},
};
inline constexpr int kInstrumentCount = 4;

inline std::string UpperPanelAddress(int i) { return std::string("MusicUpperPanel_") + kInstrumentLooks[i].name + ".png"; }
inline std::string ToggleAddress(int i) { return std::string("MusicToggle_") + kInstrumentLooks[i].name + ".png"; }
inline std::string ToolbarAddress(int i) { return std::string("MusicToolbar_") + kInstrumentLooks[i].name + ".png"; }
inline std::string IconAddress(int i) { return std::string("MusicIcon_") + kInstrumentLooks[i].name + ".png"; }
inline std::string BackdropAddress(int i) { return std::string("MusicBackdrop_") + kInstrumentLooks[i].name + ".png"; }

// The notes, as baked sounds.
inline std::string NoteAddress(const std::string& instrument, int midi) {
  return instrument + "Note_" + std::to_string(midi) + ".wav";
}

}  // namespace content::games::music
