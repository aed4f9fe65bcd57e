#pragma once
// One creature kind and its looks (the same animal drawn several ways).
#include <memory>
#include <vector>

#include "app/games/popping/jelly/JellyPopping.h"
#include "engine/render/Sprite.h"

struct FishImages {
  JellyPopping::TypeOfFish typeOfFish = JellyPopping::TypeOfFish::StarFish;
  std::vector<std::shared_ptr<engine::Sprite>> _imagesOfFish;
};
