#pragma once
// The pieces the glow games' templates share: the strokes, the glow camera, the colour
// toggles, the undo/redo/delete buttons and the panels that slide away while drawing.
// Canvas units are those of the 1080 x 1920 reference.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine
class GlowColoringHandler;
class UIPanelVisibilityHandler;

namespace content::templates::glow {

// The hub's tab bar along the bottom, which the games keep clear of.
inline constexpr float kTabBarHeight = 260;
// The frame's upper panel shows this much of itself at the top.
inline constexpr float kUpperPanelVisible = 150;
// A colour toggle, a tool button, a mandala number toggle (canvas units across).
inline constexpr float kSwatchSize = 170;
inline constexpr float kToolSize = 150;
inline constexpr float kNumberSize = 140;

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);

// A stroke: the line, the sparkles at its tip and (the finger's own stroke) its hum.
engine::GameObject* BuildTrail(engine::Transform* parent, bool withHum);
// The base camera whose bloom makes the lines glow; it draws nothing itself.
engine::Camera* GlowCamera(engine::Transform& root);
// A faint world-space guide picture behind the strokes (mirror line, mandala compass).
void Guide(engine::Transform& root, const std::string& picture, engine::Vec2 scale);

// The handler's canvas, colour toggles, tool buttons and sliding panels, wired to it.
// Returns the top panel, where a game may add its own toggles (left half is free).
engine::RectTransform* BuildDrawingInterface(engine::GameObject& root, GlowColoringHandler& handler);

// A round toggle in a group: `base` picture with a first child (the swatch or icon) and
// a "Chosen" ring shown while on.
engine::Toggle* RoundToggle(engine::Transform& parent, const std::string& name, engine::Vec2 position, float size,
                            const std::string& base, const std::string& face);

}  // namespace content::templates::glow
