#pragma once
// The selection screen's button documents ("Category.json", "Category_Bottom.json"):
// entry i configures button i of its list.
#include <string>
#include <vector>

struct CategoryButtons {
  struct ButtonData {
    std::string categoryName;  // the game (and template) name, or a "CrossPromotion_" link entry
    std::string categoryType;  // a link entry's web address; carried but unused for games
  };
  std::vector<ButtonData> categoryButtons;

  // Reads the document by field name; a document that does not parse gives no entries
  // (logged), and a member of the wrong type reads as empty.
  static CategoryButtons FromJson(const std::string& text);
};
