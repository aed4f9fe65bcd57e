#pragma once
// The preferences file: one JSON object with a section per kind of value,
//   {"floats": {"volume": 0.5}, "ints": {"launches": 3}, "strings": {"name": "Pip"}}
// so a float that happens to be whole reads back as a float.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

std::string EncodePreferences(const PreferenceTable& table);

// The table, or nothing with `problem` saying what is wrong with the text as a whole (not
// JSON, not an object). A single entry that does not fit its section (a text among the
// whole numbers, an unknown section, a key in two sections) is left out and described in
// `skipped`; every other entry is kept, so one bad value never costs the rest.
std::optional<PreferenceTable> DecodePreferences(std::string_view text, std::string& problem,
                                                 std::vector<std::string>& skipped);

}  // namespace engine
