#pragma once
// One creature kind and its looks (the same animal drawn several ways), each also drawn
// inside the jelly's bubble: until the pop the jelly shows that one picture, one layer
// where the creature and the bubble over it would be two.
#include <memory>
#include <vector>

#include "app/games/popping/jelly/JellyPopping.h"
#include "engine/render/Sprite.h"

struct FishImages {
  JellyPopping::TypeOfFish typeOfFish = JellyPopping::TypeOfFish::StarFish;
  std::vector<std::shared_ptr<engine::Sprite>> _imagesOfFish;
  std::vector<std::shared_ptr<engine::Sprite>> _imagesInBubble;  // by look, as _imagesOfFish; may be empty
};
