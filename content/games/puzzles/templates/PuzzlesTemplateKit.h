#pragma once
// Small builders shared by the puzzle games' templates: their sounds and pictures, the
// wallpaper behind the play area and the springy feel of their buttons.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content::templates::puzzles {

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
std::shared_ptr<engine::Sprite> Picture(const std::string& address);
// A picture drawn for the whole 9:16 screen, made a little larger so wider screens are
// covered too, behind everything of the game.
engine::GameObject* Wallpaper(engine::GameObject& root, const std::string& picture, int sortingOrder);
// The button squashes a little when pressed, so a tap is felt even before its sound.
void Bouncy(engine::Button& button);

}  // namespace content::templates::puzzles
