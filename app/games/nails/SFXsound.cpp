/*
 * Plays sound effects by name through one player that survives scene changes. Start claims the
 * shared instance and fetches its audio source; the static PlaySound then checks the preference,
 * loads the clip and plays it on that source. Until Start has run, a call plays nothing.
 */
#include "app/games/nails/SFXsound.h"

#include "app/games/nails/SalonResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

engine::Ref<SFXsound> SFXsound::instance;

void SFXsound::Start() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  transform().SetParent(nullptr);
  engine::DontDestroyOnLoad(&gameObject());
  audioSource = GetComponent<engine::AudioSource>();
}

void SFXsound::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

// A stored value wins over the default, and any text other than "On" counts as off. With nothing
// stored and no player yet, effects are off.
bool SFXsound::EffectsOn() {
  if (engine::PlayerPrefs::HasKey(kPrefKey)) return engine::PlayerPrefs::GetString(kPrefKey) == "On";
  return instance && instance->sfxOnByDefault;
}

void SFXsound::PlaySound(const std::string& name) {
  if (!EffectsOn()) return;
  engine::Log::Info("clip " + name);
  if (!instance || !instance->audioSource) return;
  if (auto clip = nails::LoadResource<engine::audio::AudioClip>("Sounds/" + name, "AudioClip"))
    instance->audioSource->PlayOneShot(clip);
}
