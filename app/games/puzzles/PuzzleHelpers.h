#pragma once
// Small pieces the puzzle games share: playing a clip through the games' sound player,
// drawing one clip of a list, tinting a sprite, and converting the pointer to the world.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace puzzles {

using Clip = std::shared_ptr<const engine::audio::AudioClip>;

void PlayClip(const Clip& clip);
// One clip of the list, drawn at random; nothing for an empty list.
void PlayAny(const std::vector<Clip>& clips);
// The colour of the object's own sprite renderer, if it has one.
void SetSpriteColor(engine::GameObject* object, engine::Color colour);
void SetSpriteAlpha(engine::GameObject* object, float alpha);
float SpriteAlpha(const engine::GameObject* object);
// Turns the object's 2D collider on or off.
void SetColliderOn(engine::GameObject* object, bool on);
// A screen point (pixels) on the world plane z = 0, through the main camera.
engine::Vec3 ScreenToWorld(engine::Vec3 screen);

}  // namespace puzzles
