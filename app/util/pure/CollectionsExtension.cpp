/*
 * Holds the non-template parts of the list helpers: joining strings, and the warning for an empty
 * list.
 */
#include "app/util/pure/CollectionsExtension.h"

#include "engine/core/Log.h"

namespace Library::Extensions {

std::string CollectionsExtension::Join(const std::vector<std::string>& texts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The separator goes before each element but the first, so one element comes back unchanged.
    if (i > 0) joined += separator;
    joined += texts[i];
  }
  return joined;
}

void CollectionsExtension::WarnEmptyList(const char* operation) {
  engine::Log::Warning(std::string("CollectionsExtension.") + operation + ": the list is empty");
}

}  // namespace Library::Extensions
