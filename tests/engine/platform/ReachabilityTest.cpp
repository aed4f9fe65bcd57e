/*
 * Feeds made-up interface lists to the reachability rule, so the result does not depend on the
 * network of the machine running the test. One usable interface is enough, wherever it stands in
 * the list.
 */
#include <gtest/gtest.h>

#include "engine/platform/DesktopReachability.h"

namespace engine::platform {
namespace {

using State = DesktopReachability::InterfaceState;

TEST(DesktopReachabilityTest, NeedsAnUpLinkedNonLoopbackInterfaceWithAnAddress) {
  // The flags stand for up, linked, loopback and having an address, in that order. Every state
  // except wired breaks the rule in at least one of them.
  const State loopback{true, true, true, true};
  const State wired{true, true, false, true};
  const State unplugged{true, false, false, true};
  const State down{false, false, false, true};
  const State noAddress{true, true, false, false};
  struct Case {
    std::vector<State> interfaces;
    bool reachable;
  };
  const Case cases[] = {
      {{}, false},
      {{loopback}, false},
      {{loopback, unplugged, down, noAddress}, false},
      {{loopback, wired}, true},
      {{noAddress, wired}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopReachability::AnyUsable(c.interfaces), c.reachable);
}

}  // namespace
}  // namespace engine::platform
