/*
 * Keeps typed values in an in-memory table that the constructor fills from one JSON file and Save
 * writes back. The getters look values up through Find and the setters go through Put, which
 * raises _dirty only for a real change; deletions raise it only when they remove something. Save
 * lowers the flag, so the destructor writes only when a change is still pending. Loading ends in
 * one of three ways: a filled table, a silent empty start when the file is missing, or an empty
 * start with a warning after an attempt to move the bad file aside.
 */
#include "engine/prefs/Preferences.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PreferencesJson.h"

namespace engine {
namespace {

// Reads the whole file; nothing when it does not exist, `problem` set when it exists but
// cannot be read or is larger than any preferences file the app writes.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& problem) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  // Has to come before the ec check: a library may set ec for a missing path too, and a first
  // launch would then be reported as a problem.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (ec) {
    problem = "it cannot be looked at (" + ec.message() + ")";
    return std::nullopt;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    problem = "it is not a regular file";
    return std::nullopt;
  }
  auto size = std::filesystem::file_size(file, ec);
  // A file of exactly 1,048,576 bytes still passes; one byte more is refused here, before its
  // contents are read into memory.
  if (!ec && size > Preferences::kMaxFileBytes) {
    problem = "it is ";
    problem.append(std::to_string(size)).append(" bytes, over the ").append(std::to_string(Preferences::kMaxFileBytes));
    problem.append(" a preferences file may hold");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    problem = "it cannot be opened";
    return std::nullopt;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) { Load(); }

// The result of this last save is dropped, since Save has already logged a failure.
Preferences::~Preferences() {
  if (_dirty) Save();
}

void Preferences::Load() {
  std::string problem;
  std::vector<std::string> skipped;
  std::optional<std::string> text = ReadFile(_file, problem);
  if (text) {
    if (auto table = DecodePreferences(*text, problem, skipped)) {
      // _dirty stays false here, so skipped entries remain in the file until the next Save
      // rewrites it.
      _values = std::move(*table);
      for (const auto& entry : skipped)
        Log::Warning("Preferences: " + _file.string() + ": leaving out " + entry + "; the other values are kept");
      return;
    }
  }
  // ReadFile and DecodePreferences both fill `problem` when they fail, so an empty one here means
  // the file does not exist.
  if (problem.empty()) return;
  std::string kept = KeepAside();
  std::string line = "Preferences: ignoring " + _file.string() + " because " + problem;
  line.append("; starting with no stored values");
  if (!kept.empty()) line.append(" (the file is kept as ").append(kept).append(")");
  Log::Warning(line);
}

std::string Preferences::KeepAside() const {
  // A parent's settings are never overwritten unseen: the unreadable file moves aside
  // before the next save writes a new one.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(_file, ec)) return {};
  // Tries "prefs.json.unreadable", then "prefs.json.unreadable-2" and so on up to "-99". With
  // every name taken the result is empty, and Load leaves the name out of its warning.
  for (int n = 1; n < 100; ++n) {
    std::string suffix = ".unreadable";
    if (n > 1) suffix.append("-").append(std::to_string(n));
    std::filesystem::path aside = _file;
    aside += suffix;
    // Needed because a rename can replace an existing file, which would lose an earlier kept copy.
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(_file, aside, ec);
    return ec ? std::string() : aside.filename().string();
  }
  return {};
}

bool Preferences::Save() {
  std::string error;
  if (!WriteFileAtomically(_file, EncodePreferences(_values), error)) {
    Log::Error("Preferences: could not save " + _file.string() + ": " + error);
    return false;
  }
  // Cleared only after the write succeeded, so a failed save is tried again by the destructor.
  _dirty = false;
  return true;
}

// Gives null both for an absent key and for one holding another kind, which is why the getters
// need a single test for their default. The pointer leads into _values, so it must not be kept
// across a change to the table.
template <typename T>
const T* Preferences::Find(std::string_view key) const {
  auto it = _values.find(key);
  return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Preferences::Put(std::string_view key, PreferenceValue value) {
  auto it = _values.find(key);
  if (it == _values.end()) {
    _values.emplace(std::string(key), std::move(value));
  } else {
    // A float NaN never equals itself, so setting it again still counts as a change; harmless.
    if (it->second == value) return;
    it->second = std::move(value);
  }
  _dirty = true;
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// Ignores the kind, so a key set as a float is present here although GetInt gives its default for
// it.
bool Preferences::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void Preferences::DeleteKey(std::string_view key) {
  auto it = _values.find(key);
  if (it == _values.end()) return;
  _values.erase(it);
  _dirty = true;
}

void Preferences::DeleteAll() {
  if (_values.empty()) return;
  _values.clear();
  _dirty = true;
}

}  // namespace engine
