#pragma once
// A texture (a render texture's picture, a photo, a video frame) in an interface
// rectangle, showing the part of it uvRect picks.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<gpu::Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<gpu::Texture> texture) { _texture = std::move(texture); }
  Rect uvRect{0, 0, 1, 1};

  // The rectangle takes the texture's size in pixels (times uvRect's share).
  void SetNativeSize();
  std::shared_ptr<gpu::Texture> mainTexture() const override { return _texture; }
  std::string TypeName() const override { return "RawImage"; }

 protected:
  void PopulateMesh(UIMesh& mesh, const MeshContext& context) const override;

 private:
  std::shared_ptr<gpu::Texture> _texture;
};

}  // namespace engine
