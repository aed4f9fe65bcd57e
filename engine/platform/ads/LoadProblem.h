#pragma once
// Why a load answered now would fail, if it would: no network, no unit, or no fill.
#include <optional>
#include <string>

#include "engine/platform/ads/AdError.h"
#include "engine/platform/ads/AdFormat.h"

namespace engine::platform::ads {

std::optional<AdError> LoadProblem(AdFormat format, const std::string& adUnitId);

}  // namespace engine::platform::ads
