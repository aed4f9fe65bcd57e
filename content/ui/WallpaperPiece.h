#pragma once
// A piece of a wallpaper: the wallpaper's texture laid over the `wallpaper` rectangle, as a
// backdrop stretched over that rectangle shows it, but drawn only over this graphic's own
// rectangle and only where it can show.
//
// A screen whose list scrolls redraws the whole list area every frame, and on a software
// rasteriser every pixel shaded costs about the same whether it shows or not. A wallpaper
// drawn whole under the list is covered again, in most of that area, by the opaque middles
// of the list's tiles. So the screen cuts its wallpaper in two: a piece around the list
// area (`hole`), which stays still, and a piece inside it that leaves out the opaque middle
// of every tile under `tiles` standing upright at full alpha, which moves with them. The
// pixels are the wallpaper's wherever it showed before; it is simply not drawn beneath
// pictures that would hide it.
//
// Shown as it is (white, full alpha, no fading group above), the piece draws through the
// plain texture shader: the same pixels as the sprite shader's texture x white x white,
// without its two colour multiplies per pixel. Otherwise through the sprite shader. The
// choice is made once a frame, before the canvas draws.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace content::ui {

class WallpaperPiece : public engine::Graphic {
 public:
  void SetTexture(std::shared_ptr<engine::gpu::Texture> texture) { _texture = std::move(texture); }
  std::shared_ptr<engine::gpu::Texture> mainTexture() const override { return _texture; }

  // Where the whole wallpaper lies; this graphic's own rectangle when unset.
  engine::Ref<engine::RectTransform> wallpaper;
  // A rectangle left out, drawn by another piece (the list area).
  engine::Ref<engine::RectTransform> hole;
  // The children of this transform are the tiles whose opaque middles are left out.
  engine::Ref<engine::Transform> tiles;

  std::string TypeName() const override { return "WallpaperPiece"; }

 protected:
  void PopulateMesh(engine::UIMesh& mesh, const engine::MeshContext& context) const override;
  void LateUpdate() override;
  bool WantsUpdates() const override { return true; }

 private:
  std::vector<engine::Rect> Holes(float pixel) const;

  std::shared_ptr<engine::gpu::Texture> _texture;
};

// The parts of `area` outside every rectangle of `holes`, as rectangles that do not overlap:
// the area is cut into bands at the holes' top and bottom edges, and each band into the
// spans between the holes that cross it.
std::vector<engine::Rect> RectsAround(engine::Rect area, const std::vector<engine::Rect>& holes);

}  // namespace content::ui
