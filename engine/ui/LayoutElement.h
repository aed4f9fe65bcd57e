/*
 * Keeps the layout numbers as plain fields that the getters hand back unchanged. Each setter marks
 * the layout for rebuild, even when the value stays the same, and so do enabling and disabling,
 * because layout reads only enabled components.
 */
#pragma once
// Sizes an object asks its layout group for, overriding what its graphics report (a
// negative value leaves the value to them), or a request to be left out of the layout.
#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return _ignoreLayout; }
  void SetIgnoreLayout(bool on) { _ignoreLayout = on; SetDirty(); }

  float minWidth() const override { return _minWidth; }
  float minHeight() const override { return _minHeight; }
  float preferredWidth() const override { return _preferredWidth; }
  float preferredHeight() const override { return _preferredHeight; }
  float flexibleWidth() const override { return _flexibleWidth; }
  float flexibleHeight() const override { return _flexibleHeight; }
  int layoutPriority() const override { return _layoutPriority; }
  void SetMinWidth(float v) { _minWidth = v; SetDirty(); }
  void SetMinHeight(float v) { _minHeight = v; SetDirty(); }
  void SetPreferredWidth(float v) { _preferredWidth = v; SetDirty(); }
  void SetPreferredHeight(float v) { _preferredHeight = v; SetDirty(); }
  void SetFlexibleWidth(float v) { _flexibleWidth = v; SetDirty(); }
  void SetFlexibleHeight(float v) { _flexibleHeight = v; SetDirty(); }
  void SetLayoutPriority(int p) { _layoutPriority = p; SetDirty(); }

  std::string TypeName() const override { return "LayoutElement"; }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  bool WantsUpdates() const override { return false; }

 private:
  void SetDirty();
  bool _ignoreLayout = false;
  // All start at -1, no opinion, so a fresh element changes no size until a setter gives it a
  // value of zero or more.
  float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
  // One above the interface's default of 0, so a size set here beats one from an element that
  // keeps that default, even a larger one.
  int _layoutPriority = 1;
};

}  // namespace engine
