/*
 * Remembers the colour its image has at start; a press only asks the manager for the click sound
 * and is silent without one.
 */
#include "app/games/painting/ColoringGame_ColorButton.h"

#include "app/games/painting/ColoringGame_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ColoringGame_ColorButton::Start() {
  if (auto* image = GetComponent<engine::Image>()) _color = image->color();
}

void ColoringGame_ColorButton::SelectCurrentColor() {
  if (ColoringGame_Manager* manager = ColoringGame_Manager::instance()) manager->PlayButtonClickSound();
}
