#pragma once
// Readable class names (namespaces dropped) for log lines and the hierarchy dump.
#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine
