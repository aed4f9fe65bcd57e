/*
 * Lists the ad formats and gives each the lower-case word that response ids are built from, as in
 * "sim-banner-1".
 */
#pragma once
// The three formats the stand-in serves.
#include <string_view>

namespace engine::platform::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };

constexpr std::string_view AdFormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  // Reached only by a value cast from outside the enumerators.
  return "unknown";
}

}  // namespace engine::platform::ads
