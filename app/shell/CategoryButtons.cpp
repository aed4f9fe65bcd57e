#include "app/shell/CategoryButtons.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {
std::string TextMember(const nlohmann::json& o, const char* name) {
  auto it = o.find(name);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

CategoryButtons CategoryButtons::FromJson(const std::string& text) {
  CategoryButtons out;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Warning("Category document is not JSON; its buttons stay unwired");
    return out;
  }
  auto list = doc.find("categoryButtons");
  if (list == doc.end() || !list->is_array()) return out;
  for (const auto& entry : *list) {
    if (!entry.is_object()) {
      out.categoryButtons.push_back({});
      continue;
    }
    out.categoryButtons.push_back({TextMember(entry, "categoryName"), TextMember(entry, "categoryType")});
  }
  return out;
}
