#pragma once
// What a key shows when it is pressed and released; a key may carry several.
class IMusicalInstrumentKeyEffectHandler {
 public:
  virtual ~IMusicalInstrumentKeyEffectHandler() = default;
  virtual void OnPressed() = 0;
  virtual void OnReleased() = 0;
};
