/*
 * Converts the table of typed values to JSON text and back, with the section name carrying each
 * value's kind. Encoding picks the section from the kind the value holds; decoding goes the other
 * way and lets the section decide how the JSON value is read. A fault in the text as a whole ends
 * decoding without a table, while a single misfit entry is described in `skipped` and passed over.
 */
#include "engine/prefs/PreferencesJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// These names are part of the file format: after a rename, sections in existing files would be
// skipped as unexpected.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// JSON has no NaN or infinity; they are written as these texts rather than as null.
Json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Widening to double is exact, so the value reads back as the same float: 0.1f is written as
  // 0.10000000149011612.
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& j) {
  // True for whole numbers as well, so a 2 among the floats reads as 2.0f.
  if (j.is_number()) return j.get<float>();
  if (!j.is_string()) return std::nullopt;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (s == "Infinity") return std::numeric_limits<float>::infinity();
  if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<int> IntFromJson(const Json& j) {
  // is_number_integer is also true for unsigned values, so this test must come first: read as
  // int64, 18446744073709551615 would turn into -1 and pass the range check below.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
  }
  // A whole number written with a decimal point ("7.0", as other tools write them) is
  // still that number.
  if (j.is_number_float()) {
    double v = j.get<double>();
    // 7.5 fails the floor test and 2147483648.0 the range test. Both int limits are exact as
    // doubles, so whatever passes can be cast without overflow.
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return std::nullopt;
    return static_cast<int>(v);
  }
  return std::nullopt;
}

// The last branch takes the section to be "strings" without checking, which holds because
// DecodePreferences has already skipped unknown names.
std::optional<PreferenceValue> ValueFromJson(const std::string& section, const Json& j) {
  if (section == kInts) {
    if (auto v = IntFromJson(j)) return PreferenceValue{*v};
  } else if (section == kFloats) {
    if (auto v = FloatFromJson(j)) return PreferenceValue{*v};
  } else if (j.is_string()) {
    return PreferenceValue{j.get<std::string>()};
  }
  return std::nullopt;
}

// Enough of a bad value to recognise it in a log line.
std::string Shown(const Json& j) {
  std::string s = j.dump();
  // 37 bytes and three dots keep the result within 40.
  return s.size() <= 40 ? s : s.substr(0, 37) + "...";
}

const char* SectionOf(const PreferenceValue& value) {
  // The cases follow the order of the alternatives in PreferenceValue; reordering them there would
  // file values under the wrong section.
  switch (value.index()) {
    case 0:
      return kInts;
    case 1:
      return kFloats;
    default:
      return kStrings;
  }
}

}  // namespace

std::string EncodePreferences(const PreferenceTable& table) {
  // All three sections are created up front, so an empty table still gives a valid file with three
  // empty objects.
  Json root = {{kFloats, Json::object()}, {kInts, Json::object()}, {kStrings, Json::object()}};
  for (const auto& [key, value] : table) {
    Json& section = root[SectionOf(value)];
    if (auto* i = std::get_if<int>(&value))
      section[key] = *i;
    else if (auto* f = std::get_if<float>(&value))
      section[key] = FloatToJson(*f);
    else
      section[key] = std::get<std::string>(value);
  }
  // Texts the games store are not promised to be valid UTF-8; replace bad bytes rather
  // than refuse to save everything else.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PreferenceTable> DecodePreferences(std::string_view text, std::string& problem,
                                                 std::vector<std::string>& skipped) {
  // With exceptions off, a failed parse returns a discarded value. Empty text ends up there too,
  // which is why the message is chosen inside that check.
  Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    problem = text.empty() ? "the file is empty" : "the file is not valid JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    problem = "the file does not hold a JSON object";
    return std::nullopt;
  }
  PreferenceTable table;
  for (const auto& [section, entries] : root.items()) {
    if (section != kInts && section != kFloats && section != kStrings) {
      skipped.push_back("the unexpected entry \"" + section + "\"");
      continue;
    }
    if (!entries.is_object()) {
      skipped.push_back("\"" + section + "\", which is not an object");
      continue;
    }
    for (const auto& [key, j] : entries.items()) {
      auto value = ValueFromJson(section, j);
      if (!value) {
        skipped.push_back("\"" + key + "\" in \"" + section + "\", which holds " + Shown(j));
        continue;
      }
      // emplace never replaces, so the first section wins. The library walks object keys in sorted
      // order, so a key in both "floats" and "ints" keeps its float.
      if (!table.emplace(key, std::move(*value)).second)
        skipped.push_back("\"" + key + "\" in \"" + section + "\", already stored in another section");
    }
  }
  return table;
}

}  // namespace engine
