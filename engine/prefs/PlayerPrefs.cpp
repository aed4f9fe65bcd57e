/*
 * Holds the single Preferences object behind the static calls, built by Store on first use.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/platform/Services.h"

namespace engine {

namespace {
std::unique_ptr<Preferences>& Slot() {
  static std::unique_ptr<Preferences> prefs;
  return prefs;
}
}  // namespace

Preferences& PlayerPrefs::Store() {
  auto& p = Slot();
  if (!p) p = std::make_unique<Preferences>(platform::Services::Folders().PersistentDataPath() / "prefs.json");
  return *p;
}

void PlayerPrefs::Reopen() {
  // Store builds only into an empty slot, so without this reset the old object and its path would
  // stay in use.
  Slot().reset();  // saves if anything changed
  Store();
}

}  // namespace engine
