#pragma once
// The app-wide stored preferences, in the app's data folder ("prefs.json"), reached the
// way the games reach them. The file is opened on first use; Reopen follows a data
// folder chosen later (--data-dir) and lets tests start from a clean folder.
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
  static void SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
  static void SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }

  // Saves what is open and opens the file in the current data folder.
  static void Reopen();
  static Preferences& Store();
};

}  // namespace engine
