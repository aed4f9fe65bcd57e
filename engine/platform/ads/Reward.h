#pragma once
// What a rewarded ad grants when watched to the end.
#include <string>

namespace engine::platform::ads {

struct Reward {
  std::string type = "coins";
  double amount = 10;
};

}  // namespace engine::platform::ads
