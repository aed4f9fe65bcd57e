#pragma once
// Small builders shared by the painting family's templates.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace content::templates::painting {

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);
// Keys squash a little when pressed, so a tap is felt before its sound.
void Bouncy(engine::Button& button);
// A world sprite on the default layer.
engine::SpriteRenderer* WorldSprite(engine::Transform* parent, const std::string& name, const std::string& picture,
                                    engine::Vec3 position, int order);
// A soft backdrop sprite stretched over the game camera's whole view, behind everything.
engine::SpriteRenderer* Backdrop(engine::Transform* parent, const std::string& picture);
engine::RectTransform& RectOf(engine::GameObject& go);
// 0xRRGGBB as an opaque colour.
engine::Color Rgb(unsigned rgb);

}  // namespace content::templates::painting
