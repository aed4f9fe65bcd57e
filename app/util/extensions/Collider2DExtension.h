#pragma once
// Copying a collider's shape and a quick bounds overlap test, for both utility libraries.
#include "engine/physics/Collider2D.h"

namespace Library::Extensions {

class Collider2DExtension {
 public:
  // Copies the box size, polygon points or circle radius (by the source's kind) and the
  // offset onto a collider of the same kind.
  static void CopyFrom(engine::Collider2D& destCollider, const engine::Collider2D& sourceCollider);
  // Whether the two bounds meet in x and y (depth is ignored).
  static bool IsOverlapping(const engine::Collider2D& thisCollider, const engine::Collider2D& otherCollider);
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::Collider2DExtension;
}
