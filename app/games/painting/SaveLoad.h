#pragma once
// A paintable's paint layer as a PNG file under the app's data folder:
// <data>/<folderName>/<sprite name>.png.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

namespace PaintingGame {

class SaveLoad : public engine::Component {
 public:
  bool SavePNG(const std::string& folderName);
  // Nothing happens when the file is missing.
  bool LoadPNG(const std::string& folderName);
  void DeletePNG(const std::string& folderName);

  std::filesystem::path FilePath(const std::string& folderName) const;
  std::string TypeName() const override { return "SaveLoad"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace PaintingGame
