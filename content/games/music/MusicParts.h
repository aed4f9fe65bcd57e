#pragma once
// The parts of the instruments that the pictures and the templates share: how many, their
// colours and emoji, and their picture names.
#include <cstdint>
#include <string>

namespace content::art {

inline constexpr std::uint32_t kBarColours[8] = {0xFF4D5E, 0xFF8A2B, 0xFFC21F, 0x5AD44A,
                                                 0x2ED3C6, 0x3D8BFF, 0x7A5CFF, 0xE05CFF};
// Bars shorten as they rise in pitch.
inline int XylophoneBarPixels(int i) { return 800 - i * 40; }
inline std::string XylophoneBarAddress(int i) { return "XylophoneBar_" + std::to_string(i) + ".png"; }

struct DrumLook {
  std::uint32_t rim, head;
  char32_t emoji;  // a sticker on the head, so each drum is its own toy
  bool cymbal;
};
inline constexpr DrumLook kDrumLooks[6] = {
    {0x7A4BE0, 0xE9E0FF, U'\U0001F418', false},  // kick: elephant
    {0xFF4D5E, 0xFFF0F0, U'\U0001F430', false},  // snare: rabbit
    {0, 0, 0, true},                             // hi-hat
    {0x2ED3C6, 0xE0FFFB, U'\U0001F438', false},  // high tom: frog
    {0x3D8BFF, 0xE3EEFF, U'\U0001F43B', false},  // low tom: bear
    {0, 0, 0, true},                             // cymbal
};
inline std::string DrumAddress(int i) { return "Drum_" + std::to_string(i) + ".png"; }

struct ButtonLook {
  std::uint32_t colour;
  char32_t emoji;
};
inline constexpr ButtonLook kTrumpetButtons[6] = {
    {0xFF5C8A, U'\U0001F42D'}, {0xFF9F1C, U'\U0001F425'}, {0xFFC21F, U'\U0001F41D'},
    {0x38D46A, U'\U0001F422'}, {0x4DA3FF, U'\U0001F433'}, {0xB45CFF, U'\U0001F984'}};
inline std::string TrumpetButtonAddress(int i) { return "TrumpetButton_" + std::to_string(i) + ".png"; }

struct ModeLook {
  const char* name;  // object name of the button; its track is "<name>.wav"
  std::uint32_t colour;
  char32_t emoji;
};
inline constexpr ModeLook kModeLooks[] = {
    {"BeatMode", 0xFF8A2B, U'\U0001F941'},   // drum
    {"WaltzMode", 0xE05CFF, U'\U0001F483'},  // dancer
    {"DreamMode", 0x3D8BFF, U'\U0001F319'},  // moon
    {"MarchMode", 0x5AD44A, U'\U0001F682'},  // steam train
    {"SwayMode", 0xFF5C8A, U'\U0001F308'},   // rainbow
};
inline std::string ModeAddress(const ModeLook& mode) { return std::string(mode.name) + ".png"; }
inline std::string ModeTrackAddress(const ModeLook& mode) { return std::string(mode.name) + ".wav"; }

}  // namespace content::art
