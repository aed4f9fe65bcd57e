#pragma once
// What the preferences store: each key holds exactly one of a whole number, a float or a
// text, and keeps that kind until it is set again.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
// Sorted so the saved file lists keys in a stable order and diffs stay readable.
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
