/*
 * Stores switches as the integers 1 and 0 in PlayerPrefs. The two user switches go through
 * SetPrefValue, which saves and notifies; the other setters just write.
 */
#include "app/plugin/settings/SavedPrefsHandler.h"

#include "engine/prefs/PlayerPrefs.h"

namespace VedeZerEdodoz {

using engine::PlayerPrefs;

bool SavedPrefsHandler::GetStatus(PrefsAttribute attribute) {
  // The enum value is the index into attributes, so both must keep the same order: SoundsStatus is
  // 1 and gives "sounds".
  const std::string& key = attributes[static_cast<int>(attribute)];
  if (!PlayerPrefs::HasKey(key)) SetPrefValue(attribute, true);
  return PlayerPrefs::GetInt(key, 0) == 1;
}

void SavedPrefsHandler::SetPrefValue(PrefsAttribute attribute, bool status) {
  PlayerPrefs::SetInt(attributes[static_cast<int>(attribute)], status ? 1 : 0);
  PlayerPrefs::Save();
  // Raised after the write, so a listener that calls GetStatus gets the new value. It is also
  // raised when the value did not change.
  OnStatusChanged().Invoke(attribute, status);
}

engine::Event<PrefsAttribute, bool>& SavedPrefsHandler::OnStatusChanged() {
  static engine::Event<PrefsAttribute, bool> event;
  return event;
}

bool SavedPrefsHandler::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void SavedPrefsHandler::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool SavedPrefsHandler::GetBool(const std::string& key) { return PlayerPrefs::GetInt(key, 0) == 1; }

void GameConstants::SetMusicStatus(bool v) { PlayerPrefs::SetInt("MyMusicStatus", v ? 1 : 0); }
// An absent key reads as on, but unlike GetStatus this does not store the default.
bool GameConstants::GetMusicStatus() { return PlayerPrefs::GetInt("MyMusicStatus", 1) == 1; }
void GameConstants::SetSoundStatus(bool v) { PlayerPrefs::SetInt("MySoundStatus", v ? 1 : 0); }
bool GameConstants::GetSoundStatus() { return PlayerPrefs::GetInt("MySoundStatus", 1) == 1; }

}  // namespace VedeZerEdodoz
