#pragma once
// What an impression earned, as the SDK's paid event reports it.
#include <cstdint>
#include <string>

namespace engine::platform::ads {

struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  std::int64_t value = 0;  // micros of the currency (1 000 000 = one unit)
  std::string currencyCode = "USD";
  Precision precision = Precision::Estimated;
};

}  // namespace engine::platform::ads
