#pragma once
// Reachable when some network interface other than loopback is up, has a link and holds
// an IPv4 or IPv6 address; loopback alone reaches nobody.
#include <span>

#include "engine/platform/Reachability.h"

namespace engine::platform {

class DesktopReachability final : public Reachability {
 public:
  struct InterfaceState {
    bool up = false;        // IFF_UP: switched on
    bool running = false;   // IFF_RUNNING: has a link (cable, radio)
    bool loopback = false;  // IFF_LOOPBACK
    bool hasIpAddress = false;
  };

  bool IsReachable() const override;
  // The decision, apart from the system call that lists the interfaces.
  static bool AnyUsable(std::span<const InterfaceState> interfaces);
};

}  // namespace engine::platform
