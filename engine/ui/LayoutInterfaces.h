#pragma once
// The roles a component can play in interface layout. Elements report sizes (computed
// children first, in CalculateLayoutInput…); controllers set rectangles (parents first,
// in SetLayout…). Horizontal work always finishes before vertical work starts, so a
// text's height can follow from the width its group gave it.
#include <cstdint>

namespace engine {

// Sizes in canvas units; a negative value means "no opinion" (the next element decides).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  // Among several elements on one object the highest priority with an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // What the controller's result depends on beyond explicit property changes (its own
  // size, its children and their sizes); a change re-runs layout.
  virtual std::uint64_t LayoutSignature() const = 0;
};

// Controls its own rectangle (size fitters); runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};
// Controls its children's rectangles (layout groups).
class ILayoutGroup : public ILayoutController {};

// A child that layout groups leave where it is.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
