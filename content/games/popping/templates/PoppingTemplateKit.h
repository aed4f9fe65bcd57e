#pragma once
// Small builders the popping games' templates share: their baked sounds and pictures,
// sprites on the game camera, a backdrop that fills any screen, and the row of round tabs
// the hub and the pop-it game both use.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class GameObject;
class SpriteRenderer;
class Toggle;
class Transform;
}  // namespace engine

namespace content::templates::popping {

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);

// A sprite object under `parent` at `position` (world units) drawn at `order`.
engine::SpriteRenderer* SpriteObject(engine::Transform& parent, const std::string& name, const std::string& picture,
                                     int order, engine::Vec3 position = {});
// A baked texture as a sprite of `pixelsPerUnit` (null without a GPU: nothing to draw).
std::shared_ptr<engine::Sprite> TextureSprite(const std::string& address, float pixelsPerUnit);
// A full-screen 3:4 texture far behind the game, as tall as the screen and scaled up on
// screens wider than it.
engine::SpriteRenderer* Backdrop(engine::Transform& parent, const std::string& texture);

// A canvas drawn by the game camera on the given layer and order.
engine::Canvas* GameCanvas(engine::Transform& parent, const std::string& name, int sortingOrder,
                           const std::string& layer = "Default");
// A row of round tabs along the top of `canvas`, one per picture, named by `names`,
// in one toggle group; the one at `chosen` starts on. Returns the row.
engine::Transform* TabRow(engine::Canvas& canvas, const std::vector<std::string>& names,
                          const std::vector<std::string>& pictures, int chosen);

}  // namespace content::templates::popping
