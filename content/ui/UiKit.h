#pragma once
// Builders for interface templates, in canvas units of the 1080 x 1920 reference: each
// makes one element under a parent and returns it, so a screen reads as a list of parts.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RawImage;
class Text;
class Toggle;
}  // namespace engine

namespace content::ui {

// Friendly colours shared by the adult panels.
namespace palette {
inline constexpr engine::Color Ink{0.24f, 0.18f, 0.42f, 1};       // deep purple text
inline constexpr engine::Color Panel{1, 1, 1, 1};                  // panel face (tints the art)
inline constexpr engine::Color Accent{0.98f, 0.45f, 0.72f, 1};     // pink buttons
inline constexpr engine::Color Calm{0.42f, 0.62f, 0.98f, 1};       // blue buttons
inline constexpr engine::Color Slot{0.93f, 0.91f, 1, 1};           // digit boxes
}  // namespace palette

std::shared_ptr<engine::Sprite> Picture(const std::string& address);

engine::RectTransform* Rect(engine::Transform& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size);
engine::RectTransform* Stretch(engine::Transform& parent, const std::string& name);
engine::Image* Image(engine::Transform& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                     const std::string& picture = "", engine::Color color = engine::Color::White());
engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Vec2 position, engine::Vec2 size, engine::Color color = palette::Ink,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = true);
// A button with a picture (or a tinted rounded panel) and an optional label as its first child.
engine::Button* Button(engine::Transform& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       const std::string& picture, const std::string& label = "", engine::Color tint = engine::Color::White(),
                       int fontSize = 56);
// An on/off switch drawn with the ToggleOff picture, its ToggleOn picture shown when on.
engine::Toggle* Switch(engine::Transform& parent, const std::string& name, engine::Vec2 position);
// A rounded white panel (9-sliced) of the given size.
engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vec2 size, engine::Vec2 position = {});
// A baked texture ("Textures" label) stretched over the whole of `parent`, drawn first.
engine::RawImage* Backdrop(engine::Transform& parent, const std::string& name, const std::string& texture);
// Anchors a rectangle to a point of its parent (0..1 each way) with the same pivot, so
// positions read from that edge or corner.
engine::RectTransform* PinTo(engine::RectTransform* rect, engine::Vec2 anchorAndPivot);
// A canvas scaled from the reference resolution, with its ray caster.
engine::Canvas* CanvasRoot(engine::Transform* parent, const std::string& name, int sortingOrder);

}  // namespace content::ui
