/*
 * Builds the xylophone: two sloping rails behind a row of bars, one bar for each note in
 * sound::kXylophoneNotes. BarLength serves both the bars' colliders and the rails' slope, so a
 * change to the bar pictures moves them together.
 */
#include <cmath>

#include "app/games/music/MusicInstrumentPauseBGMusic.h"
#include "app/games/music/MusicalInstrumentKeyScaleUpEffect.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/MusicParts.h"
#include "content/games/music/sound/InstrumentNotes.h"
#include "content/games/music/templates/InstrumentKit.h"
#include "content/games/music/templates/InstrumentTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace content::templates::music {

using namespace engine;

namespace {
constexpr float kPitch = 1.03f;
constexpr float kCentreY = 0.6f;
constexpr float kPixelsPerUnit = 125;
constexpr float kNailFromCentre = 0.34f;  // of a bar's length

// Turns picture pixels into world units, so a 500-pixel bar would be 4 units long and its nails
// 1.36 from the centre.
float BarLength(int i) { return art::XylophoneBarPixels(i) / kPixelsPerUnit; }

// A rail under the nails: it slopes as the bars shorten.
void Rail(Transform& xylophone, const std::string& name, float side) {
  // The ends are the centres of bars 0 and 7, at -3.605 and 3.605. This fits eight bars, as does
  // the placing in BuildXylophone.
  const float x0 = -3.5f * kPitch, x1 = 3.5f * kPitch;
  const float y0 = side * BarLength(0) * kNailFromCentre, y1 = side * BarLength(7) * kNailFromCentre;
  SpriteRenderer* rail = SpriteAt(xylophone, name, "XylophoneRail.png", {0, kCentreY + (y0 + y1) / 2, 0}, 1.9f, -5);
  // The sprite is placed at the midpoint of the two ends and then turned about it; 57.2958
  // converts radians to degrees. The sides have opposite signs, so the rails mirror each other.
  const float degrees = std::atan2(y1 - y0, x1 - x0) * 57.2958f;
  rail->transform().SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

GameObject* BuildXylophone(Transform* parent) {
  GameObject* xylophone = GameObject::Create(kXylophone, parent);
  xylophone->AddComponent<MusicInstrumentPauseBGMusic>();
  Transform& t = xylophone->transform();
  Backdrop(t, 1);
  Rail(t, "TopRail", 1);
  Rail(t, "BottomRail", -1);
  int i = 0;
  for (int midi : sound::kXylophoneNotes) {
    const Vec3 at{(i - 3.5f) * kPitch, kCentreY, 0};
    GameObject* bar = Key(t, {"Bar_" + std::to_string(midi), art::XylophoneBarAddress(i),
                              games::music::NoteAddress("Xylophone", midi), at, {kPitch, BarLength(i)}, 0, 0});
    bar->AddComponent<MusicalInstrumentKeyScaleUpEffect>()->_scaleFactor = 1.12f;
    NoteBurst(*bar, Color{1, 1, 1, 1}, 8);
    ++i;
  }
  return xylophone;
}

}  // namespace content::templates::music
