#include "engine/render/gpu/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/OpaqueCore.h"

namespace engine::gpu {

namespace {
constexpr std::uint64_t kOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t TargetId(const FrameState& state) { return state.target ? state.target->Id() : 0; }

// Whether the material's "_Color", if it has one, is at full alpha.
bool TintIsOpaque(const Material& material) {
  const PropertyValue* tint = material.Properties().Find("_Color");
  return !tint || (std::holds_alternative<Vec4>(*tint) && std::get<Vec4>(*tint).w >= 1);
}

// A sprite whose texture, tint and vertex colours are all fully opaque, blended the usual
// way: it replaces every pixel it covers.
bool Solid(std::span<const Vertex> vertices, const Material& material, const RenderState& state) {
  if (material.ShaderName() != shaders::kSpritesDefault) return false;
  if (state.blend != BlendMode::Alpha || state.blendOp != BlendOp::Add ||
      state.stencil.mode != StencilMode::Off || state.depthTest)
    return false;
  std::shared_ptr<Texture> texture = material.MainTexture();
  if (texture && !texture->IsOpaque()) return false;
  if (!TintIsOpaque(material)) return false;
  return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a >= 1; });
}

template <typename F>
void ForEachTexture(const Material& material, F&& f) {
  for (const PropertyBlock::Entry& e : material.Properties().Entries())
    if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&e.value); t && *t) f((*t)->Id());
}
}  // namespace

void FrameRecorder::Begin() {
  Discard();
  active_ = true;
  hash_ = kOffset;
}

void FrameRecorder::Discard() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

// FNV-1a over eight bytes at a time, folded so that high bits reach the low ones: a frame
// hashes tens of kilobytes of vertices, and this stays well under a tenth of a millisecond.
void FrameRecorder::Mix(const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::uint64_t h = command_;
  for (; size >= 8; size -= 8, p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kPrime;
    h ^= h >> 29;
  }
  for (; size > 0; --size, ++p) h = (h ^ *p) * kPrime;
  command_ = h;
}

void FrameRecorder::StartCommand() { command_ = kOffset; }

void FrameRecorder::EndCommand(Command& c) {
  c.print = command_;
  hash_ = (hash_ ^ command_) * kPrime;
  hash_ ^= hash_ >> 29;
}

void FrameRecorder::MixState(const FrameState& state) {
  MixValue(state.target ? state.target->Id() : std::uint64_t{0});
  MixValue(state.viewport);
  MixValue(state.scissor.has_value());
  if (state.scissor) MixValue(*state.scissor);
  MixValue(state.viewProjection);
}

// Field by field: structs with padding would mix undefined bytes.
void FrameRecorder::MixMaterial(const Material& material, const RenderState& resolved) {
  Mix(material.ShaderName().data(), material.ShaderName().size());
  for (const PropertyBlock::Entry& e : material.Properties().Entries()) {
    Mix(e.name.data(), e.name.size());
    MixValue(e.value.index());
    if (const auto* f = std::get_if<float>(&e.value)) MixValue(*f);
    if (const auto* v = std::get_if<Vec4>(&e.value)) MixValue(*v);
    if (const auto* m = std::get_if<Mat4>(&e.value)) MixValue(*m);
    if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&e.value)) {
      MixValue(*t ? (*t)->Id() : std::uint64_t{0});
      MixValue(*t ? (*t)->Version() : std::uint64_t{0});
    }
  }
  MixValue(static_cast<int>(resolved.blend));
  MixValue(static_cast<int>(resolved.blendOp));
  MixValue(static_cast<int>(resolved.stencil.mode));
  MixValue(resolved.stencil.ref);
  MixValue(resolved.depthTest);
  MixValue(resolved.depthWrite);
  MixValue(static_cast<int>(resolved.cull));
}

FrameRecorder::Command& FrameRecorder::Add(Kind kind, const FrameState& state) {
  Command& c = commands_.emplace_back();
  c.kind = kind;
  c.state = state;
  return c;
}

void FrameRecorder::RecordClear(const FrameState& state, const ClearValues& values) {
  StartCommand();
  MixValue(Kind::Clear);
  MixState(state);
  MixValue(values.color.has_value());
  if (values.color) MixValue(*values.color);
  MixValue(values.depth);
  MixValue(values.stencil.has_value());
  if (values.stencil) MixValue(*values.stencil);
  Command& c = Add(Kind::Clear, state);
  c.clear = values;
  EndCommand(c);
}

void FrameRecorder::RecordDraw(const FrameState& state, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices, const Material& material,
                               const RenderState& resolved, const Mat4& model, Topology topology) {
  StartCommand();
  MixValue(Kind::Draw);
  MixState(state);
  Mix(vertices.data(), vertices.size_bytes());
  MixValue(indices.size());
  Mix(indices.data(), indices.size_bytes());
  MixMaterial(material, resolved);
  MixValue(model);
  MixValue(topology);
  Command& c = Add(Kind::Draw, state);
  c.resolved = resolved;
  c.solid = Solid(vertices, material, resolved);
  c.firstVertex = vertices_.size();
  c.vertexCount = vertices.size();
  c.firstIndex = indices_.size();
  c.indexCount = indices.size();
  c.material = material;
  c.model = model;
  c.topology = topology;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  EndCommand(c);
}

// A clear touches its scissor (the viewport does not limit it); a draw, the box of its
// vertices on screen, a pixel wider all round for rounding, inside the viewport and scissor.
// A vertex behind the eye makes the box meaningless: then the whole viewport.
IntRect FrameRecorder::Bounds(const Command& c, int frameWidth, int frameHeight) const {
  IntRect target{0, 0, frameWidth, frameHeight};
  IntRect clip = c.state.scissor ? IntRect::Intersect(*c.state.scissor, target) : target;
  if (c.kind == Kind::Clear) return clip;
  clip = IntRect::Intersect(clip, c.state.viewport);
  if (c.vertexCount == 0) return {clip.x, clip.y, 0, 0};
  const Mat4 mvp = c.state.viewProjection * c.model;
  const IntRect& view = c.state.viewport;
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (std::size_t i = 0; i < c.vertexCount; ++i) {
    Vec3 p = vertices_[c.firstVertex + i].position;
    float w = mvp.at(3, 0) * p.x + mvp.at(3, 1) * p.y + mvp.at(3, 2) * p.z + mvp.at(3, 3);
    if (!(w > 1e-6f)) return clip;
    float x = (mvp.at(0, 0) * p.x + mvp.at(0, 1) * p.y + mvp.at(0, 2) * p.z + mvp.at(0, 3)) / w;
    float y = (mvp.at(1, 0) * p.x + mvp.at(1, 1) * p.y + mvp.at(1, 2) * p.z + mvp.at(1, 3)) / w;
    float px = view.x + (x + 1) * 0.5f * view.width, py = view.y + (y + 1) * 0.5f * view.height;
    if (i == 0) x0 = x1 = px, y0 = y1 = py;
    x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
  }
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return clip;
  // Far outside the window, the integers below would overflow; the clip is what counts.
  auto bound = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
  int left = static_cast<int>(std::floor(bound(x0))) - 1, bottom = static_cast<int>(std::floor(bound(y0))) - 1;
  int right = static_cast<int>(std::ceil(bound(x1))) + 1, top = static_cast<int>(std::ceil(bound(y1))) + 1;
  return IntRect::Intersect(clip, {left, bottom, right - left, top - bottom});
}

std::vector<WindowCommandPrint> FrameRecorder::WindowPrints(int frameWidth, int frameHeight) {
  std::vector<WindowCommandPrint> prints;
  for (Command& c : commands_) {
    if (c.state.target) continue;
    c.bounds = Bounds(c, frameWidth, frameHeight);
    prints.push_back({c.print, c.bounds});
  }
  return prints;
}

IntRect ChangedRegion(const std::vector<WindowCommandPrint>& before,
                      const std::vector<WindowCommandPrint>& after) {
  IntRect changed;
  // As many commands as before (the usual case: things moved, nothing came or went): a
  // pixel outside every changed pair is covered by the same commands in the same order.
  if (before.size() == after.size()) {
    for (std::size_t i = 0; i < after.size(); ++i)
      if (!(before[i] == after[i])) changed = IntRect::Union(changed, IntRect::Union(before[i].bounds, after[i].bounds));
    return changed;
  }
  // Otherwise what lies between the longest common start and end.
  std::size_t shorter = std::min(before.size(), after.size());
  std::size_t head = 0;
  while (head < shorter && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  for (std::size_t i = head; i < before.size() - tail; ++i) changed = IntRect::Union(changed, before[i].bounds);
  for (std::size_t i = head; i < after.size() - tail; ++i) changed = IntRect::Union(changed, after[i].bounds);
  return changed;
}

// Whether a draw is one rectangle, upright on screen, over all of its target.
bool FrameRecorder::CoversTarget(const Command& c, int frameWidth, int frameHeight) const {
  if (c.vertexCount != 4 || c.indexCount != 6 || c.topology != Topology::Triangles) return false;
  int width = c.state.target ? c.state.target->Width() : frameWidth;
  int height = c.state.target ? c.state.target->Height() : frameHeight;
  if (c.state.viewport != IntRect{0, 0, width, height}) return false;
  if (c.state.scissor && IntRect::Intersect(*c.state.scissor, c.state.viewport) != c.state.viewport)
    return false;
  Mat4 mvp = c.state.viewProjection * c.model;
  Vec3 p[4];
  for (int i = 0; i < 4; ++i) p[i] = mvp.MultiplyPoint(vertices_[c.firstVertex + i].position);
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec3& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    if (q.z < -1 || q.z > 1) return false;
  }
  if (x0 > -1 || x1 < 1 || y0 > -1 || y1 < 1) return false;
  // Upright: every corner sits on the box's edges (a turned quad would leave corners bare).
  constexpr float kEps = 1e-4f;
  auto onEdge = [&](float v, float lo, float hi) {
    return std::abs(v - lo) < kEps || std::abs(v - hi) < kEps;
  };
  for (const Vec3& q : p)
    if (!onEdge(q.x, x0, x1) || !onEdge(q.y, y0, y1)) return false;
  // The two triangles must make the whole rectangle, not one half twice.
  const std::uint32_t* idx = &indices_[c.firstIndex];
  auto area = [&](int a, int b, int d) {
    return std::abs((p[idx[b]].x - p[idx[a]].x) * (p[idx[d]].y - p[idx[a]].y) -
                    (p[idx[d]].x - p[idx[a]].x) * (p[idx[b]].y - p[idx[a]].y)) /
           2;
  };
  float box = (x1 - x0) * (y1 - y0);
  return std::abs(area(0, 1, 2) + area(3, 4, 5) - box) < box * 1e-3f;
}

// Walks the frame backwards: once a solid draw covers a target, what was drawn into that
// target before it cannot show, unless a draw in between sampled the target's texture
// (blits and read-backs end the recording, so none lies in between). Stencil and depth writes are kept, later
// draws test them.
void FrameRecorder::Optimise(int frameWidth, int frameHeight) {
  struct Covered {
    std::uint64_t target, texture;
  };
  std::vector<Covered> covered;
  auto uncover = [&](auto pred) { std::erase_if(covered, pred); };
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
    Command& c = *it;
    std::uint64_t target = TargetId(c.state);
    if (c.kind != Kind::Draw) continue;
    bool under =
        std::any_of(covered.begin(), covered.end(), [&](const Covered& v) { return v.target == target; });
    if (under && c.resolved.stencil.mode != StencilMode::WriteMask && !c.resolved.depthWrite) {
      c.hidden = true;
      continue;
    }
    ForEachTexture(c.material,
                   [&](std::uint64_t id) { uncover([&](const Covered& v) { return v.texture == id; }); });
    if (c.solid && !under && CoversTarget(c, frameWidth, frameHeight))
      covered.push_back({target, c.state.target ? c.state.target->ColorTexture()->Id() : 0});
  }
  for (Command& c : commands_)
    if (c.solid && !c.hidden) c.material.SetBlendMode(BlendMode::Opaque);
}

namespace {
// The pixels a quad's opaque middle must cover on screen to be worth a draw of its own.
constexpr float kMinCorePixels = 64 * 64;

// A blended sprite batch whose picture has an opaque core: then its large quads are drawn
// in two parts (OpaqueCore.h).
bool Cuttable(const Material& material, const RenderState& state, Topology topology) {
  if (material.ShaderName() != shaders::kSpritesDefault || topology != Topology::Triangles) return false;
  if (state.blend != BlendMode::Alpha || state.blendOp != BlendOp::Add || state.stencil.mode != StencilMode::Off ||
      state.depthTest || state.depthWrite)
    return false;
  if (!TintIsOpaque(material)) return false;
  std::shared_ptr<Texture> texture = material.MainTexture();
  return texture && texture->OpaqueCoreUv().width > 0;
}
}  // namespace

void FrameRecorder::ReplayDraw(Device& device, const Command& c) {
  std::span<const Vertex> vertices = std::span<const Vertex>(vertices_).subspan(c.firstVertex, c.vertexCount);
  std::span<const std::uint32_t> indices = std::span<const std::uint32_t>(indices_).subspan(c.firstIndex, c.indexCount);
  // Solid draws became opaque in Optimise, so `resolved` no longer says how they blend.
  RenderState state = c.resolved;
  state.blend = c.material.StateOverrides().blend.value_or(state.blend);
  std::vector<SplitPart> parts;
  if (Cuttable(c.material, state, c.topology))
    parts = SplitAroundOpaqueCore(vertices, indices, c.material.MainTexture()->OpaqueCoreUv(),
                                  c.state.viewProjection * c.model, c.state.viewport, kMinCorePixels);
  if (parts.empty()) {
    device.DrawVertices(vertices, indices, c.material, c.model, c.topology);
    return;
  }
  Material opaque = c.material;
  opaque.SetBlendMode(BlendMode::Opaque);
  for (const SplitPart& part : parts) {
    partIndices_.clear();
    for (std::uint32_t k = 0; k < part.vertices.size() / 4; ++k)
      for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) partIndices_.push_back(k * 4 + i);
    device.DrawVertices(part.vertices, partIndices_, part.opaque ? opaque : c.material, c.model, c.topology);
  }
}

void FrameRecorder::Replay(Device& device, int frameWidth, int frameHeight, std::optional<IntRect> windowClip) {
  active_ = false;
  Optimise(frameWidth, frameHeight);
  FrameState after = device.SaveState();
  for (const Command& c : commands_) {
    FrameState state = c.state;
    if (windowClip && !state.target) {
      IntRect area = IntRect::Intersect(c.bounds, *windowClip);
      if (area.Empty()) continue;
      IntRect scissor = state.scissor ? IntRect::Intersect(*state.scissor, *windowClip) : *windowClip;
      state.scissor = scissor;
    }
    device.RestoreState(std::move(state));
    switch (c.kind) {
      case Kind::Clear:
        device.Clear(c.clear);
        break;
      case Kind::Draw:
        if (!c.hidden) ReplayDraw(device, c);
        break;
    }
  }
  device.RestoreState(std::move(after));
  Discard();
}

}  // namespace engine::gpu
