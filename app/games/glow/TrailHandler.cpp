/*
 * Runs one stroke from drawing to rest. Awake collects the line, the sound and the particles, any
 * of which may be absent. LateUpdate then follows the finger state of the game's handler, sets the
 * volume from the living particles and, once drawing has ended and none are left, removes
 * everything but the line.
 */
#include "app/games/glow/TrailHandler.h"

#include <algorithm>

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/glow/ColorProvider.h"
#include "app/games/glow/GlowColoringHandler.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

using VedeZerEdodoz::PrefsAttribute;
using VedeZerEdodoz::SavedPrefsHandler;

namespace {

// Whether a finger is drawing in the glow game on screen.
bool StrokeInProgress() {
  // The flag belongs to the whole game, not to one stroke, so a finger starting a new stroke puts
  // off the removal of older ones that are still fading.
  GlowColoringHandler* handler = GlowColoringHandler::Instance();
  return handler && handler->mouseButtonDown;
}

}  // namespace

void TrailHandler::Awake() {
  _audioSource = gameObject().GetComponent<engine::AudioSource>();
  _hasAudioSource = _audioSource != nullptr;
  // With sounds switched off the source is kept but not started here.
  if (_audioSource && SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus)) _audioSource->Play();
  _trailRenderer = gameObject().GetComponent<engine::TrailRenderer>();
  // The effects are expected on the first child and the particle system on that child's own first
  // child; where a level is missing, the references stay empty and ParticleCount gives 0.
  if (transform().childCount() > 0) {
    engine::Transform* effects = transform().GetChild(0);
    _effects = &effects->gameObject();
    _particleColorHandler = effects->gameObject().GetComponent<ParticleColorHandler>();
    if (effects->childCount() > 0)
      _particleSystemForSound = effects->GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
  }
}

void TrailHandler::Start() {
  if (_particleColorHandler) _particleColorHandler->SetColor(engine::Color::White());
}

void TrailHandler::SetColor(engine::Color colour) {
  _trailColor = colour;
  if (!_trailRenderer) return;
  // Drops a gradient set by SetRainbowColor, so the rainbow does not outlast a change to a plain
  // colour.
  _trailRenderer->colorGradient.reset();
  _trailRenderer->startColor = colour;
  _trailRenderer->endColor = colour;
}

void TrailHandler::SetRainbowColor() {
  // A gradient has no single colour, so the marker is what lets GetColor tell a copy that this
  // stroke is a rainbow.
  _trailColor = ColorProvider::kRainbowMarker;
  if (_trailRenderer) _trailRenderer->colorGradient = ColorProvider::GetRainbowColor();
}

void TrailHandler::Clear() {
  if (_trailRenderer) _trailRenderer->Clear();
}

void TrailHandler::BeginAtCurrentPosition() {
  // A stroke made this frame keeps its first point only from its first LateUpdate, one
  // frame later, when the finger may have moved on: the line would miss its start.
  if (_trailRenderer) _trailRenderer->AddPosition(transform().position());
}

void TrailHandler::LateUpdate() {
  if (StrokeInProgress()) {
    // Without this flag, a stroke that exists before the finger is seen down would count as
    // finished and be removed at once.
    _hasStarted = true;
  } else if (_hasStarted) {
    // The finger has lifted: no new sparkles, and the ones alive play out their lives.
    if (_particleSystemForSound && _particleSystemForSound->isEmitting()) _particleSystemForSound->Stop();
    // A stroke without a particle system counts zero, so it finishes on the first LateUpdate after
    // the finger lifts.
    if (ParticleCount() == 0) {
      FadeOut();
      return;
    }
  }
  UpdateVolume();
}

int TrailHandler::ParticleCount() const {
  return _particleSystemForSound ? _particleSystemForSound->particleCount() : 0;
}

void TrailHandler::UpdateVolume() {
  if (!_audioSource) return;
  // The divisor is a float, so the fraction survives: 15 particles give 0.5, and 45 give 1.5,
  // which is clamped to 1.
  _audioSource->SetVolume(std::clamp(ParticleCount() / kParticlesForFullVolume, 0.0f, 1.0f));
}

void TrailHandler::FadeOut() {
  // The effects go as a whole object, but the sound and this handler go only as components, so the
  // object that carries the line stays.
  if (_effects) engine::Destroy(_effects.Get());
  if (_audioSource) engine::Destroy(_audioSource.Get());
  _audioSource = nullptr;
  _hasAudioSource = false;
  engine::Destroy(this);
}

void TrailHandler::OnDestroy() { StopAllRoutines(); }
