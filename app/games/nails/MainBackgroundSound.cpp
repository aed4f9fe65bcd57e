/*
 * Keeps a single player alive across scene loads: the first Start claims the shared instance, and
 * a later copy destroys its own object.
 */
#include "app/games/nails/MainBackgroundSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::Ref<MainBackgroundSound> MainBackgroundSound::instance;

void MainBackgroundSound::Start() {
  if (instance && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  transform().SetParent(nullptr);
  engine::DontDestroyOnLoad(&gameObject());
}

void MainBackgroundSound::OnDestroy() {
  // A rejected duplicate passes here too and must not clear the survivor's reference.
  if (instance.Get() == this) instance = nullptr;
}
