/*
 * Assembles an animation clip from curves and timed events. The key-list builders split vectors
 * and colours into one curve per component, and these reach the clip through AddCurve. Every added
 * curve or event passes its end time to Stretch, and events are kept sorted by time. The Add
 * methods return the clip, so calls can be chained.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {
// A curve without keys but with its mode already set, so each component of a key list is read in
// the same way.
AnimationCurve Empty(CurveMode mode) {
  AnimationCurve c;
  c.SetMode(mode);
  return c;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length > 0 ? length : 0), _loop(loop) {}

// A negative length counts as zero. The curves and events already added are then passed to Stretch
// again, so the new length is weighed against them.
void AnimationClip::SetLength(float seconds) {
  _length = seconds > 0 ? seconds : 0;
  for (auto& c : _curves) Stretch(c.curve.duration());
  // The list is sorted, so the last event has the latest time and stands for them all.
  if (!_events.empty()) Stretch(_events.back().time);
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimProperty property, AnimationCurve curve) {
  // The duration is read before the curve is moved into the list; afterwards it would be that of
  // an emptied curve.
  Stretch(curve.duration());
  _curves.push_back({std::move(path), property, {}, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddFloatCurve(std::string path, std::string name, AnimationCurve curve) {
  Stretch(curve.duration());
  _curves.push_back({std::move(path), AnimProperty::Float, std::move(name), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
  // An event before the start is placed at 0.
  AnimationEvent e{time < 0 ? 0 : time, std::move(function)};
  Stretch(e.time);
  auto at =
      std::upper_bound(_events.begin(), _events.end(), e,
                       [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Inserting at the upper bound keeps events with equal times in the order they were added: with
  // A and then B at 0.5, B lands after A.
  _events.insert(at, std::move(e));
  return *this;
}

// One curve per axis of a vector key list, bound to the three given properties.
AnimationClip& AnimationClip::AddVec3Keys(const std::string& path, const std::vector<Vec3Key>& keys, CurveMode mode,
                                          AnimProperty px, AnimProperty py, AnimProperty pz) {
  AnimationCurve x = Empty(mode), y = Empty(mode), z = Empty(mode);
  for (auto& k : keys) {
    x.AddKey(k.time, k.value.x);
    y.AddKey(k.time, k.value.y);
    z.AddKey(k.time, k.value.z);
  }
  AddCurve(path, px, std::move(x));
  AddCurve(path, py, std::move(y));
  return AddCurve(path, pz, std::move(z));
}

AnimationClip& AnimationClip::AddLocalPositionKeys(const std::string& path, const std::vector<Vec3Key>& keys,
                                                   CurveMode mode) {
  return AddVec3Keys(path, keys, mode, AnimProperty::LocalPositionX, AnimProperty::LocalPositionY,
                     AnimProperty::LocalPositionZ);
}

AnimationClip& AnimationClip::AddLocalScaleKeys(const std::string& path, const std::vector<Vec3Key>& keys,
                                                CurveMode mode) {
  return AddVec3Keys(path, keys, mode, AnimProperty::LocalScaleX, AnimProperty::LocalScaleY, AnimProperty::LocalScaleZ);
}

AnimationClip& AnimationClip::AddAnchoredPositionKeys(const std::string& path,
                                                      const std::vector<Vec2Key>& keys, CurveMode mode) {
  // An anchored position has no depth, so two curves are enough.
  AnimationCurve x = Empty(mode), y = Empty(mode);
  for (auto& k : keys) {
    x.AddKey(k.time, k.value.x);
    y.AddKey(k.time, k.value.y);
  }
  AddCurve(path, AnimProperty::AnchoredPositionX, std::move(x));
  return AddCurve(path, AnimProperty::AnchoredPositionY, std::move(y));
}

AnimationClip& AnimationClip::AddColorKeys(const std::string& path, const std::vector<ColorKey>& keys,
                                           CurveMode mode) {
  // Each channel gets its own curve, with keys at the same times, so the four change in step.
  AnimationCurve r = Empty(mode), g = Empty(mode), b = Empty(mode), a = Empty(mode);
  for (auto& k : keys) {
    r.AddKey(k.time, k.value.r);
    g.AddKey(k.time, k.value.g);
    b.AddKey(k.time, k.value.b);
    a.AddKey(k.time, k.value.a);
  }
  AddCurve(path, AnimProperty::ColorR, std::move(r));
  AddCurve(path, AnimProperty::ColorG, std::move(g));
  AddCurve(path, AnimProperty::ColorB, std::move(b));
  return AddCurve(path, AnimProperty::ColorA, std::move(a));
}

}  // namespace engine
