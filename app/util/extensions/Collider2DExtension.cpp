/*
 * Copies shape data between 2D colliders according to their runtime type and compares their
 * bounding rectangles.
 */
#include "app/util/extensions/Collider2DExtension.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace Library::Extensions {

void Collider2DExtension::CopyFrom(engine::Collider2D& dest, const engine::Collider2D& source) {
  // The source's type picks the branch and the destination is then cast to that same type; if the
  // cast fails the shape stays as it was, while the offset is still copied.
  if (auto* s = dynamic_cast<const engine::BoxCollider2D*>(&source)) {
    if (auto* d = dynamic_cast<engine::BoxCollider2D*>(&dest)) d->SetSize(s->size());
  } else if (auto* s = dynamic_cast<const engine::PolygonCollider2D*>(&source)) {
    if (auto* d = dynamic_cast<engine::PolygonCollider2D*>(&dest)) d->SetPoints(s->points());
  } else if (auto* s = dynamic_cast<const engine::CircleCollider2D*>(&source)) {
    if (auto* d = dynamic_cast<engine::CircleCollider2D*>(&dest)) d->SetRadius(s->radius());
  }
  dest.SetOffset(source.offset());
}

bool Collider2DExtension::IsOverlapping(const engine::Collider2D& a, const engine::Collider2D& b) {
  engine::Rect ra = a.bounds(), rb = b.bounds();
  // The comparisons are inclusive, so touching edges count: x ranges 0..1 and 1..2 meet at 1.
  return ra.x <= rb.xMax() && rb.x <= ra.xMax() && ra.y <= rb.yMax() && rb.y <= ra.yMax();
}

}  // namespace Library::Extensions
