#pragma once
// The game chosen last on the selection screen; its name is also the name of the game's
// object template, which the game screen loads.
#include <string>

class CategoryManager {
 public:
  static inline std::string SelectedCategory;
};
