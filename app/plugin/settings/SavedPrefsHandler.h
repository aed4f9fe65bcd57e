#pragma once
// The user's music and sound switches and the plugin's small stored values.
#include <array>
#include <string>

#include "engine/core/Event.h"

namespace VedeZerEdodoz {

enum class PrefsAttribute { MusicStatus = 0, SoundsStatus = 1 };

class SavedPrefsHandler {
 public:
  static inline const std::array<std::string, 2> attributes{"music", "sounds"};

  // A switch never stored is stored as on (and saved) the first time it is read.
  static bool GetStatus(PrefsAttribute attribute);
  // Stores 1 or 0 and saves at once, then tells OnStatusChanged.
  static void SetPrefValue(PrefsAttribute attribute, bool status);
  // Raised when a switch is set, so what is playing can follow it at once.
  static engine::Event<PrefsAttribute, bool>& OnStatusChanged();
  static bool HasKey(const std::string& key);
  // Stores 1 or 0 without saving; an absent key reads as false.
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);
};

// Names shared by the plugin's panels.
struct AppConstants {
  static inline const std::string MusicPref = "music";
  static inline const std::string SoundsPref = "sounds";
  static inline const std::string CloseButton = "CloseButton";
};

// Flags of one run; none is stored (except the two status copies, which are).
class GameConstants {
 public:
  static inline bool isParentalGateOpen = false;
  static inline bool isSettingPanelOpen = false;
  static inline bool isShowHomeScreen = true;

  static void SetParentalGateOpen(bool v) { isParentalGateOpen = v; }
  static bool GetParentalGateOpen() { return isParentalGateOpen; }
  static void SetSettingPanelOpen(bool v) { isSettingPanelOpen = v; }
  static bool GetSettingPanelOpen() { return isSettingPanelOpen; }
  static void SetIsShowHomeScreen(bool v) { isShowHomeScreen = v; }
  static bool GetIsShowHomeScreen() { return isShowHomeScreen; }
  static void SetMusicStatus(bool v);
  static bool GetMusicStatus();
  static void SetSoundStatus(bool v);
  static bool GetSoundStatus();

  // Back to the values a fresh run starts with (tests, and a restart of the app frame).
  static void ResetRunFlags() {
    isParentalGateOpen = false;
    isSettingPanelOpen = false;
    isShowHomeScreen = true;
  }
};

}  // namespace VedeZerEdodoz
