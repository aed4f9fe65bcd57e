#pragma once
// Curves and events over a stretch of time. Curves name their target by a path of
// object names from the animated object ("" is the object itself, "Panel/Icon" a
// grandchild), so one clip serves every copy of a template.
#include <string>
#include <vector>

#include "engine/anim/AnimProperty.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {

struct CurveBinding {
  std::string path;
  AnimProperty property = AnimProperty::LocalPositionX;
  std::string floatName;  // AnimProperty::Float only: the name the target's hook knows
  AnimationCurve curve;
};

// A named function called when playback passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

class AnimationClip {
 public:
  struct Vec2Key {
    float time;
    Vec2 value;
  };
  struct Vec3Key {
    float time;
    Vec3 value;
  };
  struct ColorKey {
    float time;
    Color value;
  };

  explicit AnimationClip(std::string name = {}, float length = 0, bool loop = false);

  const std::string& name() const { return _name; }
  bool loop() const { return _loop; }
  void SetLoop(bool on) { _loop = on; }
  // Seconds: the length given, stretched to reach the last key and the last event.
  float length() const { return _length; }
  void SetLength(float seconds);

  AnimationClip& AddCurve(std::string path, AnimProperty property, AnimationCurve curve);
  AnimationClip& AddFloatCurve(std::string path, std::string name, AnimationCurve curve);
  // Events are kept in time order; times outside the clip are pulled to its ends.
  AnimationClip& AddEvent(float time, std::string function);

  // Whole-vector keys, written as one curve per component.
  AnimationClip& AddLocalPositionKeys(const std::string& path, const std::vector<Vec3Key>& keys,
                                      CurveMode mode = CurveMode::Linear);
  AnimationClip& AddLocalScaleKeys(const std::string& path, const std::vector<Vec3Key>& keys,
                                   CurveMode mode = CurveMode::Linear);
  AnimationClip& AddAnchoredPositionKeys(const std::string& path, const std::vector<Vec2Key>& keys,
                                         CurveMode mode = CurveMode::Linear);
  AnimationClip& AddColorKeys(const std::string& path, const std::vector<ColorKey>& keys,
                              CurveMode mode = CurveMode::Linear);

  const std::vector<CurveBinding>& curves() const { return _curves; }
  const std::vector<AnimationEvent>& events() const { return _events; }

 private:
  AnimationClip& AddVec3Keys(const std::string& path, const std::vector<Vec3Key>& keys, CurveMode mode,
                             AnimProperty px, AnimProperty py, AnimProperty pz);
  void Stretch(float time) { _length = time > _length ? time : _length; }
  std::string _name;
  float _length = 0;
  bool _loop = false;
  std::vector<CurveBinding> _curves;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine
