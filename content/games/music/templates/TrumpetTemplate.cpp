/*
 * Builds the trumpet: its body picture above two rows of round buttons, one button for each note
 * in sound::kTrumpetNotes. The running index chooses a button's place and picture, while the note
 * number gives its name and its clip.
 */
#include "app/games/music/MusicInstrumentPauseBGMusic.h"
#include "app/games/music/MusicalInstrumentKeyFadeEffect.h"
#include "app/games/music/MusicalInstrumentKeyMoveEffect.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/MusicParts.h"
#include "content/games/music/sound/InstrumentNotes.h"
#include "content/games/music/templates/InstrumentKit.h"
#include "content/games/music/templates/InstrumentTemplates.h"
#include "engine/core/GameObject.h"

namespace content::templates::music {

using namespace engine;

GameObject* BuildTrumpet(Transform* parent) {
  GameObject* trumpet = GameObject::Create(kTrumpet, parent);
  trumpet->AddComponent<MusicInstrumentPauseBGMusic>();
  Transform& t = trumpet->transform();
  Backdrop(t, 3);
  SpriteAt(t, "Body", "TrumpetBody.png", {0, 3.7f, 0}, 1.45f, -5);
  int i = 0;
  for (int midi : sound::kTrumpetNotes) {
    // Low notes at the top left, reading like a book.
    const Vec3 at{(i % 3 - 1) * 2.65f, i < 3 ? 0.4f : -2.75f, 0};
    // Button 0 sits at (-2.65, 0.4) and button 5 at (2.65, -2.75). The grid holds six: a seventh
    // would land on button 3. With a radius of 1.2, neighbours in a row stay 0.25 apart.
    GameObject* button = Key(t, {"Button_" + std::to_string(midi), art::TrumpetButtonAddress(i),
                                 games::music::NoteAddress("Trumpet", midi), at, {}, 1.2f, 0, 1.1f});
    button->AddComponent<MusicalInstrumentKeyMoveEffect>()->_moveFactor = {0, -0.15f, 0};
    button->AddComponent<MusicalInstrumentKeyFadeEffect>()->_fadeColor = Color{0.85f, 0.85f, 0.85f, 1};
    NoteBurst(*button, Color{1, 0.85f, 0.3f, 1}, 8);
    ++i;
  }
  return trumpet;
}

}  // namespace content::templates::music
