#include "app/games/physics/BallHandler.h"

#include <algorithm>

#include "app/plugin/PluginManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

void BallHandler::Awake() { _ballDropAudioSource = GetComponent<engine::AudioSource>(); }

void BallHandler::OnCollisionEnter2D(engine::Collision2D& collision) {
  float speed = collision.relativeVelocity().Length();
  if (speed <= MIN_FORCE_MAGNITUDE || !collision.gameObject().CompareTag(SLOPE_TAG)) return;
  // The ball's own source keeps a loudness that follows the knock; the clip itself goes
  // through the app's sound player so the sound switch applies to it.
  if (_ballDropAudioSource) _ballDropAudioSource->SetVolume(std::min(speed, TOP_MAGNITUDE) / TOP_MAGNITUDE);
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_ballDropAudioClip);
}
