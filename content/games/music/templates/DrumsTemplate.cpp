#include "app/games/music/MusicInstrumentPauseBGMusic.h"
#include "app/games/music/MusicalInstrumentKeyScaleDownEffect.h"
#include "content/games/music/MusicParts.h"
#include "content/games/music/templates/InstrumentKit.h"
#include "content/games/music/templates/InstrumentTemplates.h"
#include "engine/core/GameObject.h"

namespace content::templates::music {

using namespace engine;

namespace {
// Cymbal and hi-hat on top, the toms in the middle, snare and kick at the bottom.
struct DrumPlace {
  const char* name;
  int look;  // index of the drum's picture and sound
  Vec3 at;
};
constexpr DrumPlace kPlaces[6] = {
    {"Cymbal", 5, {-2.1f, 3.3f, 0}}, {"HiHat", 2, {2.1f, 3.3f, 0}},  {"HighTom", 3, {-2.1f, 0.2f, 0}},
    {"LowTom", 4, {2.1f, 0.2f, 0}},  {"Snare", 1, {-2.1f, -2.9f, 0}}, {"Kick", 0, {2.1f, -2.9f, 0}}};
// A drum's picture rests a little squashed, as a played drum settles after the hit.
constexpr float kRestScale = 0.8f;
}  // namespace

GameObject* BuildDrums(Transform* parent) {
  GameObject* drums = GameObject::Create(kDrums, parent);
  drums->AddComponent<MusicInstrumentPauseBGMusic>();
  Transform& t = drums->transform();
  Backdrop(t, 2);
  for (const DrumPlace& place : kPlaces) {
    const std::string sound = "Drum_" + std::to_string(place.look) + ".wav";
    GameObject* drum =
        Key(t, {place.name, art::DrumAddress(place.look), sound, place.at, {}, 1.2f, 0, kRestScale});
    drum->transform().SetLocalScale({1.25f, 1.25f, 1});
    auto* squash = drum->AddComponent<MusicalInstrumentKeyScaleDownEffect>();
    squash->_scaleFactor = 0.7f;
    squash->_scaleAfterRelease = kRestScale;
    NoteBurst(*drum, Color{1, 0.95f, 0.6f, 1}, 8);
  }
  Modes(t, {3, 4}, -1, {0, 5.55f, 0}, 2.0f, 0.75f);
  return drums;
}

}  // namespace content::templates::music
