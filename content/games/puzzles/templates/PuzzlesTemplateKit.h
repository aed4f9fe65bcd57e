#pragma once
// Small builders shared by the puzzle games' templates: their sounds and pictures, the
// wallpaper behind the play area and the springy feel of their buttons.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content::templates::puzzles {

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);
// The game's background colour, painted by the camera's clear.
void Background(engine::GameObject& root, std::uint32_t rgb);
engine::Color FromRgb(std::uint32_t rgb);
// The button squashes a little when pressed, so a tap is felt even before its sound.
void Bouncy(engine::Button& button);

}  // namespace content::templates::puzzles
