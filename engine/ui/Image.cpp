/*
 * Builds the quads of a sprite image and answers its layout size and pointer tests. PopulateMesh
 * picks the route by type: one rectangle, up to nine pieces from AddSliced, or a part from
 * AddFilled, which hands partial radial fills to AddRadial. Native size, preferred size and slice
 * borders all convert sprite pixels through pixelsPerUnit. The aspect fitting in DrawRect serves
 * simple and filled drawing and also the alpha test.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

namespace {

float Wrap360(float deg) {
  float d = std::fmod(deg, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

// A point on the edge of the square [-1, 1]² in the direction of `deg`.
Vec2 SquareEdge(float deg) {
  float a = deg * kDeg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  // Dividing by the larger component pushes the direction out to the edge: 0 degrees gives (1, 0)
  // and 45 gives (1, 1). A unit vector's larger component is at least about 0.7, so the divisor
  // isn't zero.
  float s = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));
  return d * s;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  SetLayoutDirty();
}

float Image::pixelsPerUnit() const {
  float reference = 125;
  if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
  float spritePpu = _sprite && _sprite->pixelsPerUnit > 0 ? _sprite->pixelsPerUnit : 125;
  // A 250-per-unit sprite on a canvas with reference 125 gives 2, so 100 sprite pixels cover 50
  // canvas units.
  return spritePpu / reference;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !_sprite) return;
  float ppu = pixelsPerUnit();
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({_sprite->rect.width / ppu, _sprite->rect.height / ppu});
  SetLayoutDirty();
}

std::shared_ptr<gpu::Texture> Image::mainTexture() const { return _sprite ? _sprite->texture : nullptr; }

float Image::preferredWidth() const {
  if (!_sprite) return 0;
  // Only the borders count, as the middle can shrink to nothing.
  if (_type == Type::Sliced) return (_sprite->border.x + _sprite->border.z) / pixelsPerUnit();
  return _sprite->rect.width / pixelsPerUnit();
}

float Image::preferredHeight() const {
  if (!_sprite) return 0;
  if (_type == Type::Sliced) return (_sprite->border.y + _sprite->border.w) / pixelsPerUnit();
  return _sprite->rect.height / pixelsPerUnit();
}

Rect Image::DrawRect(Rect r) const {
  if (!_preserveAspect || !_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  RectTransform* rt = rectTransform();
  Vec2 pivot = rt ? rt->pivot() : Vec2{0.5f, 0.5f};
  float spriteRatio = _sprite->rect.width / _sprite->rect.height;
  // A 2:1 sprite in a 100 by 100 rectangle becomes 50 high, and a centred pivot raises it by 25.
  if (spriteRatio > r.width / r.height) {
    float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  } else {
    float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  }
  return r;
}

void Image::PopulateMesh(UIMesh& mesh, const MeshContext&) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Rect uv = _sprite ? _sprite->UV() : Rect{0, 0, 1, 1};
  switch (_type) {
    case Type::Sliced:
      if (_sprite && (_sprite->border.x > 0 || _sprite->border.y > 0 || _sprite->border.z > 0 || _sprite->border.w > 0)) {
        AddSliced(mesh, r);
        return;
      }
      break;
    case Type::Filled:
      AddFilled(mesh, DrawRect(r));
      return;
    case Type::Simple:
      r = DrawRect(r);
      break;
  }
  mesh.AddRect(r, uv, color());
}

void Image::AddSliced(UIMesh& mesh, Rect r) const {
  const Sprite& s = *_sprite;
  float ppu = pixelsPerUnit() * _ppuMultiplier;
  // Borders in canvas units, shrunk in proportion when they do not fit the rectangle.
  float bl = s.border.x / ppu, bb = s.border.y / ppu, br = s.border.z / ppu, bt = s.border.w / ppu;
  // Borders of 30 and 50 in a width of 40 scale by 0.5 to 15 and 25; the middle column is then
  // empty and skipped below.
  if (bl + br > r.width && bl + br > 0) {
    float k = r.width / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = r.height / (bb + bt);
    bb *= k;
    bt *= k;
  }
  Rect uv = s.UV();
  float tw = s.texture && s.texture->Width() > 0 ? static_cast<float>(s.texture->Width()) : s.rect.width;
  float th = s.texture && s.texture->Height() > 0 ? static_cast<float>(s.texture->Height()) : s.rect.height;
  float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
  float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
  // Texture coordinates use the unshrunk borders, so a border that was scaled down still shows its
  // whole art.
  float us[4] = {uv.x, uv.x + s.border.x / tw, uv.xMax() - s.border.z / tw, uv.xMax()};
  float vs[4] = {uv.y, uv.y + s.border.y / th, uv.yMax() - s.border.w / th, uv.yMax()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !_fillCenter) continue;
      Rect piece{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
      if (piece.width <= 0 || piece.height <= 0) continue;
      mesh.AddRect(piece, {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, color());
    }
}

void Image::AddFilled(UIMesh& mesh, Rect r) const {
  if (_fillAmount <= 0) return;
  Rect uv = _sprite ? _sprite->UV() : Rect{0, 0, 1, 1};
  float f = _fillAmount;
  switch (_fillMethod) {
    case FillMethod::Horizontal: {
      bool fromRight = _fillOrigin == Right;
      // Rectangle and texture are cut by the same fraction from the same side, so the sprite is
      // uncovered and not squeezed: 0.25 from the right of a 200 wide image draws its last 50
      // units.
      Rect part{fromRight ? r.xMax() - r.width * f : r.x, r.y, r.width * f, r.height};
      Rect partUv{fromRight ? uv.xMax() - uv.width * f : uv.x, uv.y, uv.width * f, uv.height};
      mesh.AddRect(part, partUv, color());
      return;
    }
    case FillMethod::Vertical: {
      bool fromTop = _fillOrigin == Top;
      Rect part{r.x, fromTop ? r.yMax() - r.height * f : r.y, r.width, r.height * f};
      Rect partUv{uv.x, fromTop ? uv.yMax() - uv.height * f : uv.y, uv.width, uv.height * f};
      mesh.AddRect(part, partUv, color());
      return;
    }
    case FillMethod::Radial360:
      if (f >= 1)
        mesh.AddRect(r, uv, color());
      else
        AddRadial(mesh, r, uv);
      return;
  }
}

void Image::AddRadial(UIMesh& mesh, Rect r, Rect uv) const {
  // A fan from the centre over the part of the square's edge the sweep covers, the
  // square then stretched over the rectangle (so the diagonals meet the corners).
  static const float kOriginAngle[4] = {270, 0, 90, 180};
  // SetFillOrigin stores any integer, so the index is clamped to the table.
  float start = kOriginAngle[std::clamp(_fillOrigin, 0, 3)];
  float sweep = _fillAmount * 360;
  float dir = _fillClockwise ? -1.0f : 1.0f;
  std::vector<float> offsets{0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Degrees travelled from the start to each corner. A half fill clockwise from 270 meets 225
    // after 45 and 135 after 135, so with both ends the offsets are 0, 45, 135 and 180, making
    // three triangles. Without a point at the corner a triangle would cut it off.
    float off = Wrap360(dir > 0 ? corner - start : start - corner);
    if (off > 0 && off < sweep) offsets.push_back(off);
  }
  offsets.push_back(sweep);
  // Corners are found in a fixed order, not in sweep order, and neighbouring offsets become
  // triangle edges.
  std::sort(offsets.begin(), offsets.end());

  auto place = [&](Vec2 sq, Vec3& pos, Vec2& tex) {
    float fx = (sq.x + 1) * 0.5f, fy = (sq.y + 1) * 0.5f;
    pos = {r.x + r.width * fx, r.y + r.height * fy, 0};
    tex = {uv.x + uv.width * fx, uv.y + uv.height * fy};
  };
  UIQuad q;
  q.color = color();
  Vec3 centre;
  Vec2 centreUv;
  place({0, 0}, centre, centreUv);
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    Vec3 a, b;
    Vec2 ua, ub;
    place(SquareEdge(start + dir * offsets[i]), a, ua);
    place(SquareEdge(start + dir * offsets[i + 1]), b, ub);
    // A triangle as a quad whose last corner repeats the third.
    q.corners = {centre, a, b, b};
    q.uvs = {centreUv, ua, ub, ub};
    mesh.quads.push_back(q);
  }
}

bool Image::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
  // Without a threshold, a sprite or CPU pixels there is nothing to compare, so the point is
  // accepted.
  if (alphaHitTestMinimumThreshold <= 0 || !_sprite || !_sprite->pixels) return true;
  RectTransform* rt = rectTransform();
  Vec2 local;
  if (!rt || !ui::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local)) return false;
  Rect r = DrawRect(rt->rect());
  if (r.width <= 0 || r.height <= 0) return false;
  Vec2 fraction{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
  // Strips left empty by aspect fitting lie outside 0 to 1 and let the ray through.
  if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) return false;
  return _sprite->AlphaAt(fraction) >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
