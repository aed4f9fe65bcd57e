/*
 * Draws a canvas by walking its transform tree depth first, turning each graphic into quads and
 * sending them to the sprite batch. One DrawState travels through the recursion with the current
 * scissor box and stencil level; Visit changes them for a subtree and puts them back before it
 * returns. Since the batch defers its quads, it is flushed before a change of clipping or
 * projection, or the queued quads would be drawn with the wrong state. DrawCanvas saves the device
 * state first and restores it last.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMaterials.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {

constexpr int kMaxStencilLevel = 255;

// The scissor and stencilLevel fields describe the clipping in force at the node being visited,
// not that of the whole canvas.
struct DrawState {
  RenderContext& ctx;
  Mat4 viewProjection;
  gpu::IntRect viewport;
  MeshContext meshContext;
  std::optional<gpu::IntRect> scissor;
  int stencilLevel = 0;
  UIMesh mesh;  // reused for every graphic
};

// The shared sprite material, or one that draws only inside the image mask at `level`.
const gpu::Material& DefaultMaterial(int level) {
  if (level <= 0) return DefaultSpriteMaterial();
  // One copy is kept per level. Map nodes do not move, so references handed out earlier stay valid
  // when deeper levels are added.
  static std::map<int, gpu::Material> inside;
  auto it = inside.find(level);
  if (it == inside.end()) {
    gpu::Material m = DefaultSpriteMaterial();
    m.SetStencil({gpu::StencilMode::InsideMask, static_cast<std::uint8_t>(level)});
    it = inside.emplace(level, std::move(m)).first;
  }
  return it->second;
}

const gpu::Material& StencilWriter(int level) {
  static std::map<int, gpu::Material> writers;
  auto it = writers.find(level);
  if (it == writers.end()) {
    gpu::Material m(gpu::shaders::kSpriteMask);
    m.SetStencil({gpu::StencilMode::WriteMask, static_cast<std::uint8_t>(level)});
    it = writers.emplace(level, std::move(m)).first;
  }
  return it->second;
}

// Pixels of the current target the world rectangle covers.
gpu::IntRect PixelBox(const RectTransform& rect, const DrawState& st) {
  // Starts inside out, so the first corner replaces all four bounds. Taking the extremes of all
  // corners also gives a turned rectangle its enclosing upright box.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec3 corner : rect.GetWorldCorners()) {
    Vec3 ndc = st.viewProjection.MultiplyPoint(corner);
    float px = st.viewport.x + (ndc.x + 1) * 0.5f * st.viewport.width;
    float py = st.viewport.y + (ndc.y + 1) * 0.5f * st.viewport.height;
    x0 = std::min(x0, px);
    y0 = std::min(y0, py);
    x1 = std::max(x1, px);
    y1 = std::max(y1, py);
  }
  // The edges are rounded, not the width, so two rectangles that share an edge get boxes that meet
  // without a gap or overlap.
  int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
  int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
  return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

void DrawQuads(const UIMesh& mesh, const Mat4& model, const std::shared_ptr<gpu::Texture>& mainTexture,
               const gpu::Material& material, Color tint, float alpha, bool stencilOnly, DrawState& st) {
  for (const UIQuad& q : mesh.quads) {
    // A mask's shape comes from its texture alone, however faint its colour.
    Color c = stencilOnly ? Color::White() : q.color * tint;
    c.a *= alpha;
    if (c.a <= 0) continue;
    // A texture index outside the mesh's list, such as a negative one, means the graphic's main
    // texture.
    const std::shared_ptr<gpu::Texture>& texture =
        q.texture >= 0 && q.texture < static_cast<int>(mesh.textures.size()) ? mesh.textures[q.texture] : mainTexture;
    gpu::SpriteQuad sq;
    for (int i = 0; i < 4; ++i) sq.corners[i] = model.MultiplyPoint(q.corners[i]);
    sq.color = c;
    Rect uv;
    if (IsRectMapped(q, uv)) {
      sq.uv = uv;
      st.ctx.batch.Draw(sq, texture, material);
      continue;
    }
    // Texture coordinates a batch cannot express (radial fills): drawn on their own.
    st.ctx.batch.Flush();
    // Works on a copy, so setting the texture does not alter a material that other graphics share.
    gpu::Material own = material;
    if (texture) own.SetMainTexture(texture);
    gpu::Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {sq.corners[i], q.uvs[i], c};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    st.ctx.device.DrawVertices(v, kIndices, own);
  }
}

// With a forced material the graphic is drawn as a mask shape, in plain white; otherwise its own
// material is used, or the default one if it has none.
void DrawGraphic(const Graphic& g, float alpha, DrawState& st, const gpu::Material* forced = nullptr) {
  st.mesh.Clear();
  g.BuildMesh(st.mesh, st.meshContext, forced == nullptr);  // a mask's shape has no shadow
  if (st.mesh.quads.empty()) return;
  const gpu::Material* material = forced;
  gpu::Material masked;
  if (!material) {
    if (g.material()) {
      material = g.material().get();
      if (st.stencilLevel > 0) {
        // The stencil test goes on a copy, because the same material may also be used by graphics
        // outside the mask.
        masked = *g.material();
        masked.SetStencil({gpu::StencilMode::InsideMask, static_cast<std::uint8_t>(st.stencilLevel)});
        material = &masked;
      }
    } else {
      material = &DefaultMaterial(st.stencilLevel);
    }
  }
  DrawQuads(st.mesh, g.transform().localToWorldMatrix(), g.mainTexture(), *material, g.tintColor(), alpha,
            forced != nullptr, st);
}

void SetScissor(DrawState& st, std::optional<gpu::IntRect> box) {
  // Quads already queued belong to the old box and have to be drawn before it changes.
  st.ctx.batch.Flush();
  st.scissor = box;
  st.ctx.device.SetScissor(box);
}

// The order matters: fade and clipping are set up first, then the object's own graphics are drawn,
// then its children on top, and last the clipping is undone in reverse.
void Visit(Transform& t, float alpha, DrawState& st, bool canvasRoot) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // The canvas being drawn is exempt from this test; otherwise a nested canvas that overrides
  // sorting would skip itself and draw nothing.
  if (!canvasRoot)
    if (auto* nested = go.GetComponent<Canvas>(); nested && nested->enabled() && nested->overrideSorting()) return;

  // An incoming alpha of 0.5 and a group alpha of 0.5 give 0.25, but 0.5 if the group ignores its
  // parents.
  for (CanvasGroup* group : go.GetComponents<CanvasGroup>())
    if (group->enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;

  std::optional<gpu::IntRect> outerScissor = st.scissor;
  bool clipped = false;
  auto* rectMask = go.GetComponent<RectMask2D>();
  auto* rt = RectTransform::Of(&t);
  if (rectMask && rectMask->enabled() && rt) {
    gpu::IntRect box = PixelBox(*rt, st);
    // Intersecting with the outer box keeps a nested mask from showing anything the mask above it
    // hides.
    SetScissor(st, outerScissor ? gpu::IntRect::Intersect(*outerScissor, box) : box);
    clipped = true;
  }

  Mask* mask = go.GetComponent<Mask>();
  Graphic* maskGraphic = mask && mask->enabled() ? mask->graphic() : nullptr;
  int outerLevel = st.stencilLevel;
  // Levels are stored in a byte, so 256 would wrap to 0. At the limit a further mask is ignored
  // and its subtree stays clipped by the masks above.
  if (maskGraphic && outerLevel < kMaxStencilLevel) {
    st.ctx.batch.Flush();
    // Drawn with alpha 1, so canvas groups that fade the contents do not shrink the mask's shape.
    DrawGraphic(*maskGraphic, 1, st, &StencilWriter(outerLevel + 1));
    st.ctx.batch.Flush();
    st.stencilLevel = outerLevel + 1;
  } else {
    // From here on null means that no mask was written: the graphic is drawn as an ordinary one
    // and there is nothing to undo afterwards.
    maskGraphic = nullptr;
  }

  for (Graphic* g : go.GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    if (g == maskGraphic && !mask->showMaskGraphic) continue;
    DrawGraphic(*g, alpha, st);
  }
  // Iterates over a copy of the child list, so the loop stays valid if the list changes meanwhile.
  for (Transform* child : std::vector<Transform*>(t.children())) Visit(*child, alpha, st, false);

  if (maskGraphic) {
    // Give the pixels back to the mask above (or to no mask).
    st.ctx.batch.Flush();
    st.stencilLevel = outerLevel;
    DrawGraphic(*maskGraphic, 1, st, &StencilWriter(outerLevel));
    st.ctx.batch.Flush();
  }
  if (clipped) SetScissor(st, outerScissor);
}

}  // namespace

void DrawCanvas(Canvas& canvas, RenderContext& ctx) {
  RectTransform* root = canvas.rectTransform();
  if (!root) return;
  Mat4 vp = ctx.viewProjection;
  if (!canvas.eventCamera()) {
    Vec2 px = canvas.pixelSize();
    // Overlay canvases use one world unit per pixel, which matches where Canvas::UpdatePlacement
    // puts them.
    vp = Mat4::Ortho(0, px.x, 0, px.y, -10000, 10000);
  }
  // Anything queued before this canvas must go out under its own projection, ahead of the new
  // Begin.
  ctx.batch.Flush();
  gpu::FrameState saved = ctx.device.SaveState();
  ctx.batch.Begin(vp);
  DrawState st{ctx, vp, saved.viewport, {&ctx.device, canvas.scaleFactor()}, saved.scissor, 0, {}};
  Transform* parent = canvas.transform().parent();
  // Starts from the groups above the root only, since Visit applies those on the root itself;
  // including them here would count their fade twice.
  float alpha = parent ? CanvasGroup::AlphaAt(parent->gameObject()) : 1.0f;
  Visit(*root, alpha, st, true);
  ctx.batch.Flush();
  ctx.device.RestoreState(saved);
}

}  // namespace engine::ui
