/*
 * Draws one textured quad over the object's rectangle and can resize that rectangle to match its
 * texture.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/gpu/Texture.h"

namespace engine {

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !_texture) return;
  // With both anchors at one point, the size delta below is the whole size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({std::round(_texture->Width() * uvRect.width), std::round(_texture->Height() * uvRect.height)});
  SetLayoutDirty();
}

void RawImage::PopulateMesh(UIMesh& mesh, const MeshContext&) const {
  if (RectTransform* rt = rectTransform()) mesh.AddRect(rt->rect(), uvRect, color());
}

}  // namespace engine
