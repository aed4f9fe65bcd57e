#pragma once
// The catalogue type a loader asks for, and the name it logs for a type.
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/TypeName.h"

namespace Kavu::AddressablesHelper {

template <typename T>
std::string CatalogTypeOf() {
  if constexpr (requires { engine::AssetTypeName<T>::value; })
    return engine::AssetTypeName<T>::value;
  else
    return engine::ShortTypeName<T>();
}

}  // namespace Kavu::AddressablesHelper
