#pragma once
// Small builders shared by the phone games' templates: loading their sounds and pictures,
// the springy feel of every key, and the canvases of the sliding panels.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Transform;
}  // namespace engine

namespace content::templates::phone {

// The panels of the calling game slide between anchored y = -650 (out of sight) and 0,
// so their canvases are laid out on a reference 650 units high: one screen, whatever the
// screen. Everything on them is drawn in these units; P() converts from the
// 1080 x 1920 design the rest of the game uses.
inline constexpr float kPanelReferenceHeight = 650.0f;
inline constexpr float kPanelUnit = kPanelReferenceHeight / 1920.0f;
inline engine::Vec2 P(float x, float y) { return {x * kPanelUnit, y * kPanelUnit}; }
int PanelFont(int designSize);

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);

// A canvas whose 650-unit-high reference is always exactly the screen's height.
engine::Canvas* PanelCanvas(engine::Transform& parent, const std::string& name, int sortingOrder);
// A full-screen panel of a panel canvas: a picture that swallows touches to what is below.
engine::Image* PanelBackdrop(engine::Transform& parent, const std::string& name, const std::string& picture);
// Keys squash a little when pressed, so a tap is felt even before its sound.
void Bouncy(engine::Button& button);
// A 9-sliced picture whose borders keep the size they have on the design canvas.
void KeepBorders(engine::Image& image, float unitsPerDesignUnit);

}  // namespace content::templates::phone
