/*
 * Building blocks that the instrument templates share: playable keys, note bursts, a backdrop and
 * the row of mode buttons. Pictures go through SpriteAt and sounds through Sound. The pieces are
 * created as children of the instrument or key they belong to, so they move with it. The helpers
 * also connect the app's handler components to their clips, particles and manager, which is what
 * makes a piece respond.
 */
#include "content/games/music/templates/InstrumentKit.h"

#include "app/games/music/MusicalInstrumentKeyHandler.h"
#include "app/games/music/MusicalInstrumentParticleEffectHandler.h"
#include "app/games/music/MusicalInstrumentsModeHandler.h"
#include "app/games/music/MusicalInstrumentsModeManager.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/MusicParts.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::music {

using namespace engine;

// Returns null after a warning when the clip is not found, and the callers store the result as it
// is. The warning names the address, so a mistyped one can be traced.
std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

// Position and scale are relative to the parent. The renderer is returned so that a caller can add
// more components to its object, as Modes does.
SpriteRenderer* SpriteAt(Transform& parent, const std::string& name, const std::string& picture, Vec3 position,
                         float scale, int order) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalScale({scale, scale, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->SetSprite(content::ui::Picture(picture));
  sr->SetSortingOrder(order);
  return sr;
}

// A radius above zero gives a round touch area; otherwise the box is used, so a layout needs to
// fill in just one of them. The drums pass 1.2 and an empty box.
GameObject* Key(Transform& instrument, const KeyLayout& layout) {
  GameObject* key = GameObject::Create(layout.name, &instrument);
  key->transform().SetLocalPosition(layout.position);
  if (layout.radius > 0)
    key->AddComponent<CircleCollider2D>()->SetRadius(layout.radius);
  else
    key->AddComponent<BoxCollider2D>()->SetSize(layout.box);
  auto* handler = key->AddComponent<MusicalInstrumentKeyHandler>();
  handler->_noteAudioClip = Sound(layout.note);
  // The picture is a child of its own, so lookScale resizes it without changing the touch area on
  // the key: a drum's picture rests at 0.8 while its collider keeps its radius.
  SpriteAt(key->transform(), "Look", layout.picture, {}, layout.lookScale, layout.order);
  return key;
}

// Adds a particle system that stays idle on its own, being neither looping nor started on awake,
// and gives it to the handler on the key.
void NoteBurst(GameObject& key, Color colour, int order) {
  GameObject* go = GameObject::Create("Notes", &key.transform());
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.2f;
  ps->main.looping = false;
  ps->main.playOnAwake = false;
  // Room for two bursts of five notes at once; quick repeated taps can reach this limit, which
  // keeps the screen from filling up.
  ps->main.maxParticles = 12;
  ps->main.startLifetime = ParticleCurve::Between(0.6f, 0.9f);
  ps->main.startSpeed = ParticleCurve::Between(1.8f, 3.0f);
  ps->main.startSize = ParticleCurve::Between(0.45f, 0.7f);
  ps->main.startRotation = ParticleCurve::Between(-25, 25);
  ps->main.startColor = ParticleGradient::Between(colour, Color::Lerp(colour, Color::White(), 0.5f));
  ps->main.gravityModifier = -0.15f;  // the notes float up
  // No steady stream: the notes come from the single burst at time 0.
  ps->emission.rateOverTime = 0;
  ps->emission.bursts.push_back({0, 5});
  ps->shape.shapeType = ParticleShapeType::Circle;
  ps->shape.radius = 0.2f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.4f);
  ps->colorOverLifetime.enabled = true;
  // White fading to clear, so the notes keep their start colour and vanish softly.
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  if (auto note = content::ui::Picture("MusicNote.png")) ps->SetTexture(note->texture);
  ps->SetSortingOrder(order);
  key.AddComponent<MusicalInstrumentParticleEffectHandler>()->_targetParticleSystem = ps;
}

void Backdrop(Transform& instrument, int instrumentIndex) {
  // 270 x 480 pixels make 2.16 x 3.84 units; stretched well past any phone's edges.
  SpriteAt(instrument, "Backdrop", games::music::BackdropAddress(instrumentIndex), {0, 0, 1}, 4.8f, -20);
}

// `modes` holds indices into kModeLooks, so they must lie within that table. `defaultMode` is a
// position in this list instead, and -1, as the drums pass, leaves the manager without a default.
void Modes(Transform& instrument, const std::vector<int>& modes, int defaultMode, Vec3 centre, float spacing,
           float scale) {
  GameObject* row = GameObject::Create("Modes", &instrument);
  row->transform().SetLocalPosition(centre);
  auto* manager = row->AddComponent<MusicalInstrumentsModeManager>();
  for (size_t i = 0; i < modes.size(); ++i) {
    const art::ModeLook& look = art::kModeLooks[modes[i]];
    // Centres the row on its parent. With a spacing of 2, two buttons land at -1 and 1, and three
    // at -2, 0 and 2. The size becomes a float before 1 is subtracted, so the halves survive.
    const float x = (static_cast<float>(i) - (static_cast<float>(modes.size()) - 1) / 2) * spacing;
    SpriteRenderer* button = SpriteAt(row->transform(), look.name, art::ModeAddress(look), {x, 0, 0}, scale, 6);
    button->gameObject().AddComponent<CircleCollider2D>()->SetRadius(0.78f);
    auto* mode = button->gameObject().AddComponent<MusicalInstrumentsModeHandler>();
    mode->_modeMusic = Sound(art::ModeTrackAddress(look));
    // Compared with the place in the row: for modes {3, 4}, a default of 0 would choose mode 3.
    if (static_cast<int>(i) == defaultMode) manager->_defaultKeyboardMode = mode;
  }
}

}  // namespace content::templates::music
