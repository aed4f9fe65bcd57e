/*
 * Waits delaySecond seconds after Start, then activates objNext if that reference holds an object.
 */
#include "app/games/fidget/PlayNextPart.h"

void PlayNextPart::Start() { StartRoutine(After(delaySecond)); }

engine::Routine PlayNextPart::After(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  StartNextPart();
}

void PlayNextPart::StartNextPart() {
  if (objNext) objNext->SetActive(true);
}
