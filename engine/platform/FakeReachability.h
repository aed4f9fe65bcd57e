#pragma once
// Reachability for tests: a switch, reachable unless told otherwise.
#include "engine/platform/Reachability.h"

namespace engine::platform {

class FakeReachability final : public Reachability {
 public:
  explicit FakeReachability(bool reachable = true) : _reachable(reachable) {}
  bool IsReachable() const override { return _reachable; }
  void SetReachable(bool reachable) { _reachable = reachable; }

 private:
  bool _reachable;
};

}  // namespace engine::platform
