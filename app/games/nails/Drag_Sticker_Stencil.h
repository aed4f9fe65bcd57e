#pragma once
// On each sticker: dragged by a finger through its 2D collider. A drag brings it to the
// front and makes it the sticker the sliders act on; a drop anywhere but on the zoomed
// nail throws it away.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"

class Drag_Sticker_Stencil : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  // Whether the sticker's forward ray meets one of the five nails.
  bool OverANail() const;
  std::string TypeName() const override { return "Drag_Sticker_Stencil"; }

 protected:
  bool WantsUpdates() const override { return false; }

 private:
  engine::Vec3 PointerWorld(engine::Vec2 screen) const;
  void SetMasked(bool masked);
  engine::Vec3 _offset;
};
