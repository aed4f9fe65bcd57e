/*
 * Stores local position, rotation and scale, and derives world values through the parent chain on
 * demand. Setters write a local value and mark the subtree dirty; the getters rebuild the cached
 * matrix, rotation and inverse when next asked. World-space setters first convert into the
 * parent's frame. Reparenting keeps both sides of the link in step and tells the current World, so
 * that active state follows the hierarchy.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
  _localPosition = p;
  MarkDirty();
}

void Transform::MarkDirty() {
  if (_worldDirty) return;
  _worldDirty = _inverseDirty = true;
  for (Transform* c : _children) c->MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (_worldDirty) {
    Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
    // Asking the parent first cleans the ancestors before this transform, which keeps the rule
    // that nothing below a dirty transform is clean.
    _world = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldRotation = _parent ? _parent->rotation() * _localRotation : _localRotation;
    _worldDirty = false;
  }
  return _world;
}

const Mat4& Transform::worldToLocalMatrix() const {
  // localToWorldMatrix() clears _worldDirty but leaves _inverseDirty set, so reading the matrix
  // alone doesn't hide a stale inverse.
  if (_inverseDirty || _worldDirty) {
    _worldInverse = localToWorldMatrix().Inverse();
    _inverseDirty = false;
  }
  return _worldInverse;
}

Vec3 Transform::position() const {
  const Mat4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint(p) : p);
}

Quat Transform::rotation() const {
  localToWorldMatrix();  // brings the cached world rotation up to date
  return _worldRotation;
}

void Transform::SetRotation(Quat q) { SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q); }

Vec3 Transform::lossyScale() const {
  return _parent ? Vec3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

void Transform::Translate(Vec3 d, bool worldSpace) {
  SetPosition(position() + (worldSpace ? d : TransformDirection(d)));
}

void Transform::Rotate(Vec3 eulerDeg, bool worldSpace) {
  Quat q = Quat::Euler(eulerDeg);
  if (worldSpace)
    SetRotation(q * rotation());
  else
    SetLocalRotation(_localRotation * q);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 f = (target - position()).Normalized();
  if (f.SqrLength() == 0) return;
  Vec3 r = Vec3::Cross(worldUp, f).Normalized();
  // Looking along worldUp leaves no cross product to use. With the default up, the x axis is
  // perpendicular to the view and serves as right.
  if (r.SqrLength() == 0) r = {1, 0, 0};
  Vec3 u = Vec3::Cross(f, r);
  // Rotation matrix with columns r, u, f to a quaternion.
  float m00 = r.x, m11 = u.y, m22 = f.z, tr = m00 + m11 + m22;
  Quat q;
  // The branch is chosen so that s, the divisor, stays well away from zero. Facing -z with y up
  // gives r = (-1,0,0), u = (0,1,0) and a trace of -1, so the m11 branch runs with s = 4 and
  // yields (0,1,0,0), a half turn about y.
  if (tr > 0) {
    float s = std::sqrt(tr + 1) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  SetRotation(q);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == _parent) return;
  // The walk starts at newParent itself, so parenting to self is refused too. A cycle would make
  // the parent walks endless.
  for (Transform* p = newParent; p; p = p->_parent)
    if (p == this) {
      Log::Error("Can't make " + name() + " a child of its own descendant");
      return;
    }
  // The world pose is read before relinking, because afterwards the getters answer through the new
  // parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (_parent) std::erase(_parent->_children, this);
  _parent = newParent;
  if (newParent) newParent->_children.push_back(this);
  _worldDirty = false;  // force the walk below to reach every descendant
  MarkDirty();
  // The subtree joins the parent's scene (or stays where it was when made a root).
  if (newParent) {
    Scene* s = newParent->gameObject().scene();
    std::function<void(Transform*)> move = [&](Transform* t) {
      t->gameObject()._scene = s;
      for (Transform* c : t->_children) move(c);
    };
    move(this);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 becomes local 3. A parent axis of 0 keeps the world
    // value, avoiding the division.
    auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)});
  }
  OnParentChanged();
  if (auto* w = World::CurrentOrNull()) w->OnParentChanged(&gameObject());
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) {
    Log::Error("Transform child out of bounds: " + std::to_string(i) + " of " + std::to_string(childCount()) +
               " on " + name());
    return nullptr;
  }
  return _children[i];
}

// Each pass matches one name among direct children, taking the first in sibling order. The path
// a/b finds a, then b beneath it; null means some step had no match.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  std::size_t start = 0;
  while (cur && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->_children)
      if (c->name() == part) {
        next = c;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  std::erase(s, this);
  // Clamped after the removal, so the largest index is the number of other siblings and
  // SetAsLastSibling may pass the full size.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

void Transform::DetachChildren() {
  // SetParent erases from _children, so the loop needs its own copy.
  auto kids = _children;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine
