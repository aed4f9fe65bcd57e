#pragma once
// The hierarchy dump of the headless runner's `tree` command: one line per active
// object, two spaces per depth, the name, " #Tag" when tagged, then the component types.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine::testing {

std::vector<std::string> DumpHierarchy(World& world);
std::string DescribeObject(const GameObject& go, int depth);

}  // namespace engine::testing
