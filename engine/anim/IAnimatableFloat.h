#pragma once
// A component that exposes named values to clips (a material's glow, a slider's fill,
// an audio source's volume), so modules written later can be animated without the
// animator knowing them.
#include <string>

namespace engine {

class IAnimatableFloat {
 public:
  virtual ~IAnimatableFloat() = default;
  // True when this component owns the value of that name; the first component of the
  // target object that says so receives the curve.
  virtual bool HasAnimFloat(const std::string& name) const = 0;
  virtual float GetAnimFloat(const std::string& name) const = 0;
  virtual void SetAnimFloat(const std::string& name, float value) = 0;
};

}  // namespace engine
