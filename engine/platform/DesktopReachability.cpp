#include "engine/platform/DesktopReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine::platform {

bool DesktopReachability::AnyUsable(std::span<const InterfaceState> interfaces) {
  return std::any_of(interfaces.begin(), interfaces.end(), [](const InterfaceState& i) {
    return i.up && i.running && !i.loopback && i.hasIpAddress;
  });
}

bool DesktopReachability::IsReachable() const {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::Warning("Could not list network interfaces; assuming the network is unreachable");
    return false;
  }
  std::vector<InterfaceState> states;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // Each address of an interface is its own entry; link-layer entries carry no IP.
    bool hasIp =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    states.push_back({(entry->ifa_flags & IFF_UP) != 0, (entry->ifa_flags & IFF_RUNNING) != 0,
                      (entry->ifa_flags & IFF_LOOPBACK) != 0, hasIp});
  }
  freeifaddrs(list);
  return AnyUsable(states);
}

}  // namespace engine::platform
