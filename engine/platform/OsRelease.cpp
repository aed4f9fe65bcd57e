/*
 * Reads the text line by line and files every KEY=value pair in a sorted map, cleaning the value
 * with Unquote on the way in. Blank lines, # comments and lines with no key before the equals sign
 * are skipped, and a key that appears twice keeps its last value.
 */
#include "engine/platform/OsRelease.h"

#include <sstream>

namespace engine::platform {
namespace {

std::string Unquote(std::string_view value) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
    value.remove_suffix(1);
  // Without a matching pair of quotes the value is returned as it stands, so the substr below can
  // count on one quote at each end.
  if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') || value.back() != value.front())
    return std::string(value);
  char quote = value.front();
  value = value.substr(1, value.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Inside double quotes a backslash escapes the next character; single quotes are literal.
    if (quote == '"' && value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> ParseOsRelease(std::string_view text) {
  std::map<std::string, std::string> fields;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::size_t equals = line.find('=', start);
    if (equals == std::string::npos || equals == start) continue;
    fields[line.substr(start, equals - start)] = Unquote(std::string_view(line).substr(equals + 1));
  }
  return fields;
}

}  // namespace engine::platform
