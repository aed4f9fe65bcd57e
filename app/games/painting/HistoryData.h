#pragma once
// One snapshot of a paint layer: which paintable, and a copy of its layer at that moment.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/RenderTexture.h"

namespace PaintingGame {

class Paintable;

struct HistoryData {
  engine::Ref<Paintable> paintable;
  std::shared_ptr<engine::RenderTexture> buffer;
};

}  // namespace PaintingGame
