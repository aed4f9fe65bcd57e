/*
 * Builds the piano: backdrop, body, eight white keys, five black keys and a row of backing-track
 * buttons. Both kinds of key go through PianoKey, which makes the key from the shared kit and then
 * adds its fade, its downward move and its burst of notes. Black keys take their place and burst
 * colour from the white key on their left, so the tables must stay in step.
 */
#include "app/games/music/MusicalInstrumentKeyFadeEffect.h"
#include "app/games/music/MusicalInstrumentKeyMoveEffect.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/sound/InstrumentNotes.h"
#include "content/games/music/templates/InstrumentKit.h"
#include "content/games/music/templates/InstrumentTemplates.h"
#include "engine/core/GameObject.h"

namespace content::templates::music {

using namespace engine;

namespace {

constexpr float kWhitePitch = 1.04f;  // centre to centre
constexpr float kKeysTop = 1.2f;
constexpr float kWhiteHeight = 5.63f;  // the picture's 704 pixels
constexpr float kBlackHeight = 3.46f;
constexpr int kWhiteNotes[8] = {60, 62, 64, 65, 67, 69, 71, 72};
// Black keys sit between these white keys (C#, D#, F#, G#, A#).
constexpr int kBlackAfter[5] = {0, 1, 3, 4, 5};
// Each is one semitone above the white note that kBlackAfter points to: entry 2 follows white key
// 3, note 65, and so is 66.
constexpr int kBlackNotes[5] = {61, 63, 66, 68, 70};
constexpr std::uint32_t kRainbow[8] = {0xFF4D5E, 0xFF8A2B, 0xFFC21F, 0x5AD44A, 0x2ED3C6, 0x3D8BFF, 0x7A5CFF, 0xE05CFF};

Color Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

void PianoKey(Transform& piano, const std::string& name, const std::string& picture, int midi, Vec3 at, Vec2 box,
              int order, Color pressed, Color burst) {
  GameObject* key = Key(piano, {name, picture, games::music::NoteAddress("Piano", midi), at, box, 0, order});
  key->AddComponent<MusicalInstrumentKeyFadeEffect>()->_fadeColor = pressed;
  key->AddComponent<MusicalInstrumentKeyMoveEffect>()->_moveFactor = {0, -0.1f, 0};
  NoteBurst(*key, burst, 8);
}

}  // namespace

GameObject* BuildPiano(Transform* parent) {
  GameObject* piano = GameObject::Create(kPiano, parent);
  Transform& t = piano->transform();
  Backdrop(t, 0);
  SpriteAt(t, "Body", "PianoBody.png", {0, -0.8f, 0}, 1.95f, -10);
  for (int i = 0; i < 8; ++i) {
    // The height is the key's centre, half its length below kKeysTop: 1.2 - 2.815 = -1.615. Black
    // keys use the same rule, so both kinds line up at the top.
    const Vec3 at{(i - 3.5f) * kWhitePitch, kKeysTop - kWhiteHeight / 2, 0};
    PianoKey(t, "Key_" + std::to_string(kWhiteNotes[i]), "PianoWhiteKey.png", kWhiteNotes[i], at,
             {kWhitePitch, kWhiteHeight}, 0, Color{1, 0.82f, 0.9f, 1}, Hex(kRainbow[i]));
  }
  // Black keys lie a little nearer the camera, so a finger on one never also plays the white key under it.
  for (int i = 0; i < 5; ++i) {
    // White key n is centred at n - 3.5 pitches, so n - 3 is the seam between it and the next. The
    // first black key lands at -3.12, between -3.64 and -2.6.
    const Vec3 at{(kBlackAfter[i] - 3.0f) * kWhitePitch, kKeysTop - kBlackHeight / 2, -0.1f};
    PianoKey(t, "Key_" + std::to_string(kBlackNotes[i]), "PianoBlackKey.png", kBlackNotes[i], at,
             {0.66f, kBlackHeight}, 2, Color{0.75f, 0.6f, 1, 1}, Hex(kRainbow[kBlackAfter[i]]));
  }
  Modes(t, {0, 1, 2}, 0, {0, 2.15f, 0}, 2.3f, 1.0f);
  return piano;
}

}  // namespace content::templates::music
