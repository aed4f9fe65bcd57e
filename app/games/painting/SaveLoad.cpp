/*
 * Moves a paintable's layer between the GPU and a PNG file on disk. Saving, loading and deleting
 * build their path through FilePath, so they meet at the same file only while the folder and the
 * sprite's name stay the same.
 */
#include "app/games/painting/SaveLoad.h"

#include <system_error>

#include "app/games/painting/Paintable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Png.h"

namespace PaintingGame {

std::filesystem::path SaveLoad::FilePath(const std::string& folderName) const {
  const Paintable* p = GetComponent<Paintable>();
  // The file is named after the sprite; without a paintable or sprite, name() stands in. Two
  // paintables whose sprites share a name also share one file within a folder.
  std::string file = p && p->GetSprite() ? p->GetSprite()->name : name();
  return engine::platform::Services::Folders().PersistentDataPath() / folderName / (file + ".png");
}

bool SaveLoad::SavePNG(const std::string& folderName) {
  Paintable* p = GetComponent<Paintable>();
  if (!p || !p->Buffer()) return false;
  std::filesystem::path path = FilePath(folderName);
  if (!engine::platform::AppFolders::EnsureFolder(path.parent_path())) return false;
  engine::gpu::Image pixels = p->Buffer()->ReadPixels();
  // Leaving before the write keeps an earlier saved file as it was when the readback yields
  // nothing.
  if (pixels.Empty()) return false;
  return engine::gpu::SavePngFile(path.string(), pixels);
}

bool SaveLoad::LoadPNG(const std::string& folderName) {
  Paintable* p = GetComponent<Paintable>();
  std::filesystem::path path = FilePath(folderName);
  std::error_code ec;
  // The error_code overload makes a failed lookup count as "not there" instead of throwing.
  if (!p || !p->Buffer() || !std::filesystem::exists(path, ec)) return false;
  auto image = engine::gpu::LoadPngFile(path.string());
  engine::gpu::Device* device = engine::RenderSystem::CurrentDevice();
  if (!image || !device) return false;
  auto texture = device->CreateTexture(*image);
  engine::gpu::Material copy(engine::gpu::shaders::kUnlitTexture);
  // Draws into the existing buffer rather than swapping it, so whoever already holds that buffer
  // sees the loaded paint.
  engine::Graphics::Blit(texture, p->Buffer().get(), copy);
  return true;
}

void SaveLoad::DeletePNG(const std::string& folderName) {
  // A missing file is no error for remove, and other failures land in ec instead of being thrown.
  std::error_code ec;
  std::filesystem::remove(FilePath(folderName), ec);
}

}  // namespace PaintingGame
