#pragma once
// A clip's curves tied to the objects under one animated object. Curves that write the
// same property of the same target are grouped into one track, so a target gets one
// SetLocalPosition (or one SetAnimColor) per frame however many channels move.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class IAnimatableColor;
class IAnimatableFloat;
class Transform;

class BoundClip {
 public:
  // Resolves every curve's path from `root`; the curves whose target (or hook) is
  // missing are left out and described in `problems`.
  void Bind(std::shared_ptr<const AnimationClip> clip, Transform& root, std::vector<std::string>& problems);
  void Clear();
  bool bound() const { return _clip != nullptr; }
  const AnimationClip* clip() const { return _clip.get(); }

  // Writes the pose at `time` seconds into the clip. Objects are switched on or off
  // last, because that runs their OnEnable/OnDisable, which may do anything, even
  // destroy this binding's owner; nothing of `this` is touched after the first switch.
  void Apply(float time) const;

 private:
  enum class Group {
    LocalPosition,
    AnchoredPosition,
    SizeDelta,
    LocalScale,
    LocalEuler,
    Active,
    Color,
    Float
  };
  struct Track {
    Group group;
    std::string floatName;
    Ref<Transform> target;
    Ref<Component> hook;  // the colour or float component, kept to check it is alive
    IAnimatableColor* color = nullptr;
    IAnimatableFloat* value = nullptr;
    std::array<int, 4> channels{-1, -1, -1, -1};  // curve index into the clip per component
  };
  struct Slot {
    Group group;
    int channel;  // x/y/z or r/g/b/a
  };
  static Slot SlotOf(AnimProperty p);
  bool Attach(Track& track, Transform& target, const CurveBinding& b, std::vector<std::string>& problems);
  void Write(const Track& t, float time) const;
  float Channel(const Track& t, int c, float time, float current) const;

  std::shared_ptr<const AnimationClip> _clip;
  std::vector<Track> _tracks;
};

}  // namespace engine
