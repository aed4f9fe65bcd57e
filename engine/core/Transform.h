#pragma once
// Position, rotation and scale in a parent/child hierarchy. Local values are stored;
// world values are derived through the parent chain.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;

  // Local space.
  Vec3 localPosition() const { return _localPosition; }
  virtual void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return _localRotation; }
  void SetLocalRotation(Quat q) {
    _localRotation = q;
    MarkDirty();
  }
  Vec3 localEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }
  Vec3 localScale() const { return _localScale; }
  void SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkDirty();
  }

  // World space.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  Vec3 lossyScale() const;
  const Mat4& localToWorldMatrix() const;
  const Mat4& worldToLocalMatrix() const;

  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return rotation().Inverse() * d; }
  void Translate(Vec3 d, bool worldSpace = false);
  void Rotate(Vec3 eulerDeg, bool worldSpace = false);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 target, Vec3 worldUp = {0, 1, 0});

  // Hierarchy.
  Transform* parent() const { return _parent; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return _children; }
  // A child by name, or a path of names joined by "/".
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  std::string TypeName() const override { return "Transform"; }

  // Interface elements carry a RectTransform; asking is a flag test, not a cast, because
  // layout and ray casts ask for every element's parent many times a frame.
  bool isRect() const { return _isRect; }

 protected:
  bool WantsUpdates() const override { return false; }
  // Rect transforms recompute their placement when the parent changes.
  virtual void OnParentChanged() {}

 private:
  friend class World;
  friend class GameObject;
  Vec3 _localPosition{};
  Quat _localRotation{};
  Vec3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;

 protected:
  bool _isRect = false;
  // The world matrices are kept until this transform or an ancestor changes; a dirty
  // transform's descendants are always dirty too, so marking can stop early.
  void MarkDirty();

 private:
  mutable Mat4 _world, _worldInverse;
  mutable Quat _worldRotation;
  mutable bool _worldDirty = true, _inverseDirty = true;
};

}  // namespace engine
