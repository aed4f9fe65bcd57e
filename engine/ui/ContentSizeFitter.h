#pragma once
// Sizes its own rectangle to what its content asks for (the layout sizes of the elements
// on the same object: a text's preferred size, a layout group's total), per axis.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return _fit[0]; }
  FitMode verticalFit() const { return _fit[1]; }
  void SetHorizontalFit(FitMode m) { _fit[0] = m; SetDirty(); }
  void SetVerticalFit(FitMode m) { _fit[1] = m; SetDirty(); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  std::uint64_t LayoutSignature() const override;
  std::string TypeName() const override { return "ContentSizeFitter"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  void Fit(int axis);
  void SetDirty();
  FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
