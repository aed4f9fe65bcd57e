#pragma once
// Fills an empty palette list from its atlas when the tool panel opens.
#include <memory>

#include "app/games/painting/ColorPaletteListSO.h"
#include "engine/core/Component.h"

namespace PaintingGame {

class LoadColorPalette : public engine::Component {
 public:
  std::shared_ptr<ColorPaletteListSO> colorPalette;
  std::string TypeName() const override { return "LoadColorPalette"; }

 protected:
  void Awake() override {
    if (colorPalette && colorPalette->colorPaletteList.empty()) colorPalette->LoodTheColorsFromAtlas();
  }
  bool WantsUpdates() const override { return false; }
};

}  // namespace PaintingGame
