/*
 * Writes the active object tree as text, depth first with each parent before its children; the
 * roots of the active scene come first, then those of the persistent scene.
 */
#include "engine/testing/Hierarchy.h"

namespace engine::testing {

std::string DescribeObject(const GameObject& go, int depth) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += go.name();
  if (go.tag() != "Untagged") line += " #" + go.tag();
  std::string comps;
  for (auto& c : go.components()) {
    // The transform is recognised by address and left out, so an object with no other component
    // gets no brackets.
    if (c.get() == &go.transform()) continue;
    if (!comps.empty()) comps += ", ";
    comps += c->TypeName();
  }
  if (!comps.empty()) line += " [" + comps + "]";
  return line;
}

namespace {
void Walk(const GameObject& go, int depth, std::vector<std::string>& out) {
  // Stopping here also leaves out everything below an inactive object.
  if (!go.activeInHierarchy()) return;
  out.push_back(DescribeObject(go, depth));
  for (Transform* c : go.transform().children()) Walk(c->gameObject(), depth + 1, out);
}
}  // namespace

std::vector<std::string> DumpHierarchy(World& world) {
  std::vector<std::string> out;
  for (GameObject* root : world.RootsOf(&world.activeScene())) Walk(*root, 0, out);
  for (GameObject* root : world.RootsOf(&world.persistentScene())) Walk(*root, 0, out);
  return out;
}

}  // namespace engine::testing
