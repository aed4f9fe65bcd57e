#pragma once
// The phone's clock: local time as "HH:mm", written at once and then every 60 s from
// that moment (not on minute boundaries, so it may lag by up to a minute).
#include <ctime>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class CurrentTimeScript : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 60;

  engine::Ref<engine::Text> currentTimeText;

  // 24-hour hours and minutes, two digits each.
  static std::string Format(const std::tm& local);
  // Where the local time comes from; tests put a fixed time here.
  static inline std::function<std::tm()> localTime;

 protected:
  void Awake() override;

 private:
  engine::Routine ShowTime();
  static std::tm Now();
};
