#pragma once
// Whether the network might be reachable, so the game skips requests that cannot succeed.
// It is a hint: a reachable network can still fail a request.
namespace engine::platform {

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace engine::platform
