#pragma once
// What the shell's templates share: baked sounds and pictures by address, the scenes'
// main camera, and the sorting of the layers that overlap on one screen.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

namespace content::templates::shell {

// Sorting inside the selection scene: the selection screen (a camera canvas) lies under
// the home layer's sprites, which lie under the home layer's own canvas.
inline constexpr int kSelectionCanvasOrder = 0;
inline constexpr int kHomeBackgroundOrder = 10;
inline constexpr int kPhoneOrder = 11;
inline constexpr int kPlayObjectOrder = 12;
inline constexpr int kHomeCanvasOrder = 20;
// The game frame sits over every game on the foreground layer, under the plugin's panels.
inline constexpr const char* kFrameLayer = "Foreground";
inline constexpr int kFrameCanvasOrder = 100;
inline constexpr int kStarOrder = 60;

// The orthographic games camera: half height 7.68 world units.
inline constexpr float kCameraHalfHeight = 7.68f;

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);
// A baked texture as a sprite of `pixelsPerUnit` (backgrounds are textures).
std::shared_ptr<engine::Sprite> TextureSprite(const std::string& address, float pixelsPerUnit);

// "Main Camera", tagged MainCamera, at z = -10, with the 2D physics ray caster.
engine::Camera* MainCamera(engine::Color background);
// A canvas drawn by `camera` (so it sorts with the sprites) at the given order.
engine::Canvas* CameraCanvas(engine::Transform* parent, const std::string& name, engine::Camera& camera,
                             int sortingOrder, const std::string& sortingLayer = "Default");

}  // namespace content::templates::shell
