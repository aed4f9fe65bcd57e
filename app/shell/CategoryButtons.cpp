/*
 * Turns a category document into a list of button entries without throwing on malformed JSON.
 * Problems are logged and become empty values, so one bad entry does not cost the others their
 * places.
 */
#include "app/shell/CategoryButtons.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {
// The member as text; a member of another kind reads as empty, with a log line naming it.
std::string TextMember(const nlohmann::json& o, const char* name, std::size_t index) {
  // An absent member also reads as empty, but without a log line.
  auto it = o.find(name);
  if (it == o.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  engine::Log::Warning("Category document: entry " + std::to_string(index) + " has a \"" + name +
                       "\" that is not text (" + it->type_name() + "); it reads as empty");
  return {};
}
}  // namespace

CategoryButtons CategoryButtons::FromJson(const std::string& text) {
  CategoryButtons out;
  // The last argument turns exceptions off; a syntax error gives a discarded value, tested below.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning("Category document is not JSON; its buttons stay unwired");
    return out;
  }
  auto list = doc.find("categoryButtons");
  if (list == doc.end() || !list->is_array()) {
    engine::Log::Warning("Category document has no \"categoryButtons\" list; its buttons stay unwired");
    return out;
  }
  for (const auto& entry : *list) {
    // The output size serves as the input index because each pass adds exactly one entry, even for
    // a bad one.
    std::size_t index = out.categoryButtons.size();
    if (!entry.is_object()) {
      engine::Log::Warning("Category document: entry " + std::to_string(index) +
                           " is not an object; its button does nothing");
      // The empty entry holds the place: in a list of A, 5, B, B stays at index 2 and so with
      // button 2.
      out.categoryButtons.push_back({});
      continue;
    }
    out.categoryButtons.push_back(
        {TextMember(entry, "categoryName", index), TextMember(entry, "categoryType", index)});
  }
  return out;
}
