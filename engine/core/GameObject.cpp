/*
 * Creates, activates and finds game objects through the current world, which holds the object
 * list. The searches walk that list in order, passing over empty slots and objects that are
 * destroyed or inactive, so each costs time in proportion to the number of objects. A search
 * without a match gives null or an empty list.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
  return World::Current().CreateObject(std::move(name), parent, rect);
}

void GameObject::SetActive(bool on) { World::Current().SetActive(this, on); }

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_gameObject = this;
  _components.push_back(std::move(c));
  // Cached misses would hide the new component, so they are dropped before the world is told of
  // it.
  ForgetLookups();
  World::Current().OnComponentAttached(raw);
}

namespace {
// Empty pieces vanish, so "/a//b/" gives a and b.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : path) {
    if (ch == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
  World& w = World::Current();
  if (nameOrPath.find('/') == std::string::npos) {
    for (auto& go : w.objects())
      if (go && !go->_destroyed && go->_activeInHierarchy && go->_name == nameOrPath) return go.get();
    return nullptr;
  }
  // "A/B/C" looks for a root named A, then asks its transform for "B/C". If that fails, the search
  // goes on to the next root named A.
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  std::string rest;
  for (std::size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? "/" : "") + parts[i];
  for (auto& go : w.objects()) {
    if (!go || go->_destroyed || !go->_activeInHierarchy || go->_name != parts[0]) continue;
    // Only roots can start a path, so "/A" ignores a child named A that plain "A" could return.
    if (go->transform().parent()) continue;
    if (rest.empty()) return go.get();
    if (Transform* t = go->transform().Find(rest); t && t->gameObject()._activeInHierarchy)
      return &t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (auto& go : World::Current().objects())
    if (go && !go->_destroyed && go->_activeInHierarchy && go->_tag == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& go : World::Current().objects())
    if (go && !go->_destroyed && go->_activeInHierarchy && go->_tag == tag) out.push_back(go.get());
  return out;
}

}  // namespace engine
