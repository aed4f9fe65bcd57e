/*
 * Builds interface elements as game objects with a RectTransform, then adds the graphic or control
 * on top. Most builders pass through Rect, and those that show a sprite pass through Image, which
 * loads it with Picture. Missing art never stops a screen from being built: a warning is logged
 * and the element stays without its sprite or texture.
 */
#include "content/ui/UiKit.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace content::ui {

using namespace engine;

// An empty address means no picture was wanted, so it returns null quietly. With no current World,
// or no such sprite, it also returns null but logs a warning.
std::shared_ptr<engine::Sprite> Picture(const std::string& address) {
  if (address.empty()) return nullptr;
  auto* w = World::CurrentOrNull();
  auto s = w ? w->GetSystem<AssetCatalog>().LoadNow<engine::Sprite>(address) : nullptr;
  if (!s) Log::Warning("Picture " + address + " is missing; drawing a plain shape instead");
  return s;
}

RectTransform* Rect(Transform& parent, const std::string& name, Vec2 position, Vec2 size) {
  auto* go = GameObject::Create(name, &parent, true);
  // The cast relies on the true passed to Create, which asks for a RectTransform in place of a
  // plain Transform.
  auto* rt = static_cast<RectTransform*>(&go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

RectTransform* Stretch(Transform& parent, const std::string& name) {
  auto* rt = Rect(parent, name, {}, {});
  rt->Stretch();
  return rt;
}

engine::Image* Image(Transform& parent, const std::string& name, Vec2 position, Vec2 size,
                     const std::string& picture, Color color) {
  auto* img = Rect(parent, name, position, size)->gameObject().AddComponent<engine::Image>();
  img->SetSprite(Picture(picture));
  img->SetColor(color);
  // A sprite with a border is drawn in nine slices, so its corners keep their shape when the
  // element is larger than the art. The null check covers a picture that is absent or was not
  // found.
  if (img->sprite() && img->sprite()->border != Vec4{}) img->SetType(engine::Image::Type::Sliced);
  return img;
}

engine::Text* Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
                    Vec2 position, Vec2 size, Color color, TextAnchor alignment, bool bold) {
  auto* t = Rect(parent, name, position, size)->gameObject().AddComponent<engine::Text>();
  t->SetFontStyle(bold ? text::FontStyle::Bold : text::FontStyle::Regular);
  t->SetFontSize(fontSize);
  t->SetAlignment(alignment);
  t->SetColor(color);
  t->SetText(text);
  // Text takes no pointer hits, so a press on a button's label reaches the button's face.
  t->SetRaycastTarget(false);
  return t;
}

engine::Button* Button(Transform& parent, const std::string& name, Vec2 position, Vec2 size,
                       const std::string& picture, const std::string& label, Color tint, int fontSize) {
  // The face is both the picture and the target graphic, so the tint colours the art itself.
  // Without a picture the panel art is used, which keeps the button visible and pressable.
  engine::Image* face = Image(parent, name, position, size, picture.empty() ? "Panel.png" : picture, tint);
  auto* b = face->gameObject().AddComponent<engine::Button>();
  b->SetTargetGraphic(face);
  if (!label.empty()) Label(face->transform(), "Label", label, fontSize, {}, size, Color::White());
  return b;
}

engine::Toggle* Switch(Transform& parent, const std::string& name, Vec2 position) {
  engine::Image* off = Image(parent, name, position, {220, 120}, "ToggleOff.png");
  auto* toggle = off->gameObject().AddComponent<engine::Toggle>();
  // The On picture is a child of the off picture with the same size and centre, so it covers it
  // when shown. It takes no hits, leaving the off picture to receive every press.
  engine::Image* on = Image(off->transform(), "On", {}, {220, 120}, "ToggleOn.png");
  on->SetRaycastTarget(false);
  toggle->SetTargetGraphic(off);
  toggle->SetGraphic(on);
  toggle->toggleTransition = engine::Toggle::ToggleTransition::None;
  return toggle;
}

engine::Image* Panel(Transform& parent, const std::string& name, Vec2 size, Vec2 position) {
  return Image(parent, name, position, size, "Panel.png", palette::Panel);
}

engine::RawImage* Backdrop(Transform& parent, const std::string& name, const std::string& texture) {
  auto* rt = Stretch(parent, name);
  // Siblings draw in order, so being first puts the backdrop behind the parent's other children,
  // even those created earlier.
  rt->SetAsFirstSibling();
  auto* raw = rt->gameObject().AddComponent<engine::RawImage>();
  auto* w = World::CurrentOrNull();
  auto tex = w ? w->GetSystem<AssetCatalog>().LoadNow<Texture2D>(texture) : nullptr;
  if (!tex) Log::Warning("Texture " + texture + " is missing; the backdrop stays plain");
  if (tex) raw->SetTexture(tex->texture());
  raw->SetRaycastTarget(false);
  return raw;
}

RectTransform* PinTo(RectTransform* rect, Vec2 anchorAndPivot) {
  // Both anchors meet in one point and the pivot matches it. With {1, 0.5}, an x position of -20
  // leaves the right edge 20 units inside the parent's right edge.
  rect->SetAnchors(anchorAndPivot, anchorAndPivot);
  rect->SetPivot(anchorAndPivot);
  return rect;
}

engine::Canvas* CanvasRoot(Transform* parent, const std::string& name, int sortingOrder) {
  auto* go = GameObject::Create(name, parent, true);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = go->AddComponent<CanvasScaler>();
  // Halfway between matching width and matching height, so a screen of another shape than the
  // reference shares the difference between both directions.
  scaler->matchWidthOrHeight = 0.5f;
  go->AddComponent<GraphicRaycaster>();
  return canvas;
}

}  // namespace content::ui
