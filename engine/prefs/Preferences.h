#pragma once
// Stored preferences: whole numbers, floats and texts by key, kept in one JSON file (the
// caller passes its path, normally the app's data folder + "/prefs.json"). The file is
// read once when constructed and replaced atomically on Save, and on destruction when
// something changed since the last good save.
//
// A key keeps the kind it was set with: GetInt on a float key gives the default, as the
// engine the games were written for does. A missing file is a first launch and reads as
// empty. A value that does not fit (a text among the numbers) is logged and left out,
// and every other value is kept. A file that cannot be read at all (not JSON, larger
// than kMaxFileBytes) is logged once, moved aside as "<name>.unreadable" so nothing a
// parent set is lost unseen, and reads as empty. Nothing here throws.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

class Preferences {
 public:
  // The app stores a few dozen small values; anything far larger is not ours.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value to the file. On failure logs an error, keeps the values in memory
  // (a later Save may still succeed) and returns false; the old file is left untouched.
  bool Save();

  const std::filesystem::path& File() const { return _file; }
  // True while some change has not reached the file.
  bool HasUnsavedChanges() const { return _dirty; }

 private:
  void Load();
  // Moves the file to a free "<name>.unreadable[-N]"; its file name, or empty on failure.
  std::string KeepAside() const;
  void Put(std::string_view key, PreferenceValue value);
  template <typename T>
  const T* Find(std::string_view key) const;

  std::filesystem::path _file;
  PreferenceTable _values;
  bool _dirty = false;
};

}  // namespace engine
