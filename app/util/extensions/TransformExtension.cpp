/*
 * Searches below a transform by exact name, by a path of names or by a filter, using recursion
 * where the whole subtree is wanted. The two collecting searches pass one result vector down by
 * reference, so a parent is listed before its own descendants and siblings keep their order.
 * LayerFromName stands apart and turns a layer name into its number.
 */
#include "app/util/extensions/TransformExtension.h"

#include <array>

namespace Library::Extensions {

engine::Transform* TransformExtension::FindDeepChild(const engine::Transform& aParent, const std::string& aName) {
  // Direct children are all checked before any subtree is entered, at each level. With children A
  // and X, where A also holds an X, the direct child wins, though a plain depth-first walk would
  // reach A's X first.
  for (engine::Transform* c : aParent.children())
    if (c->name() == aName) return c;
  for (engine::Transform* c : aParent.children())
    if (engine::Transform* found = FindDeepChild(*c, aName)) return found;
  return nullptr;
}

namespace {
void CollectByName(const engine::Transform& t, const std::string& name, std::vector<engine::Transform*>& out) {
  for (engine::Transform* c : t.children()) {
    if (c->name() == name) out.push_back(c);
    // A match is descended into as well, so an object of the same name nested inside it is also
    // listed.
    CollectByName(*c, name, out);
  }
}
}  // namespace

std::vector<engine::Transform*> TransformExtension::FindAllDeepChildren(const engine::Transform& aParent,
                                                                        const std::string& aName) {
  std::vector<engine::Transform*> out;
  CollectByName(aParent, aName, out);
  return out;
}

engine::Transform* TransformExtension::FindChildIncludingInactive(const engine::Transform& aParent,
                                                                  const std::string& name) {
  for (engine::Transform* c : aParent.children())
    if (c->name() == name) return c;
  return nullptr;
}

engine::Transform* TransformExtension::FindByHierarchy(engine::Transform& aParent,
                                                       const std::vector<std::string>& hierarchy) {
  engine::Transform* cur = &aParent;
  for (const auto& step : hierarchy) {
    // Takes the first child of that name and does not backtrack: if two siblings share a name and
    // only the second holds the next step, the result is null.
    cur = FindChildIncludingInactive(*cur, step);
    if (!cur) return nullptr;
  }
  return cur;
}

}  // namespace Library::Extensions

namespace Kavu::GameUtils {

std::vector<engine::Transform*> TransformExtension::GetChildren(const engine::Transform& t, const ChildFilter& f) {
  std::vector<engine::Transform*> out;
  for (engine::Transform* c : t.children())
    if (f.Matches(c->gameObject())) out.push_back(c);
  return out;
}

namespace {
void Descend(const engine::Transform& t, const ChildFilter& f, std::vector<engine::Transform*>& out) {
  for (engine::Transform* c : t.children()) {
    if (f.Matches(c->gameObject())) out.push_back(c);
    // Runs whether or not the child matched, so the filter picks results and does not prune
    // branches.
    Descend(*c, f, out);
  }
}
}  // namespace

std::vector<engine::Transform*> TransformExtension::GetAllDescendants(const engine::Transform& t,
                                                                      const ChildFilter& f) {
  std::vector<engine::Transform*> out;
  Descend(t, f, out);
  return out;
}

int TransformExtension::LayerFromName(const std::string& layerName) {
  // The index is the layer number returned, so the order matters: "Water" must stay at 4 and "UI"
  // at 5.
  static const std::array<const char*, 6> kBuiltIn = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  // An empty name is turned away explicitly and ends in -1, like a name that is not listed.
  for (std::size_t i = 0; i < kBuiltIn.size(); ++i)
    if (layerName == kBuiltIn[i] && !layerName.empty()) return static_cast<int>(i);
  return -1;
}

}  // namespace Kavu::GameUtils
