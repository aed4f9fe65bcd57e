#include "engine/render/gpu/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/OpaqueCore.h"
#include "engine/render/gpu/OpaqueCover.h"
#include "engine/render/gpu/ScreenBox.h"

namespace engine::gpu {

namespace {
constexpr std::uint64_t kOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t TargetId(const FrameState& state) { return state.target ? state.target->Id() : 0; }

// The scissor of `state` narrowed to `r`.
IntRect WithinScissor(const FrameState& state, IntRect r) {
  return state.scissor ? IntRect::Intersect(*state.scissor, r) : r;
}

// The pixels of a target of width x height that a draw in `state` can touch: inside its
// scissor and its viewport.
IntRect DrawClip(const FrameState& state, int width, int height) {
  IntRect target{0, 0, width, height};
  return IntRect::Intersect(WithinScissor(state, target), state.viewport);
}

// Whether the material's "_Color", if it has one, is at full alpha.
bool TintIsOpaque(const Material& material) {
  const PropertyValue* tint = material.Properties().Find("_Color");
  return !tint || (std::holds_alternative<Vec4>(*tint) && std::get<Vec4>(*tint).w >= 1);
}

// The pixels a quad's opaque middle must cover on screen to be worth a draw of its own.
constexpr float kMinCorePixels = 64 * 64;
// The pixels a backdrop cut round an opaque rectangle over it must spare for each part the
// cut adds.
constexpr long long kMinCoverPixels = 64 * 64;

// A blended sprite batch whose picture has an opaque core: then its large quads are drawn
// in two parts (OpaqueCore.h).
bool Cuttable(const Material& material, const RenderState& state, Topology topology) {
  if (material.ShaderName() != shaders::kSpritesDefault || topology != Topology::Triangles) return false;
  if (state.blend != BlendMode::Alpha || state.blendOp != BlendOp::Add ||
      state.stencil.mode != StencilMode::Off || state.depthTest || state.depthWrite)
    return false;
  if (!TintIsOpaque(material)) return false;
  std::shared_ptr<Texture> texture = material.MainTexture();
  return texture && texture->OpaqueCoreUv().width > 0;
}

// A sprite whose texture, tint and vertex colours are all fully opaque, blended the usual
// way, or a plain unlit picture or colour drawn without blending: it replaces every pixel it
// covers.
bool Solid(std::span<const Vertex> vertices, const Material& material, const RenderState& state) {
  const std::string& shader = material.ShaderName();
  if ((shader == shaders::kUnlitTexture || shader == shaders::kUnlitColor) &&
      state.blend == BlendMode::Opaque)
    return state.stencil.mode == StencilMode::Off && !state.depthTest;
  if (shader != shaders::kSpritesDefault) return false;
  if (state.blend != BlendMode::Alpha || state.blendOp != BlendOp::Add ||
      state.stencil.mode != StencilMode::Off || state.depthTest)
    return false;
  std::shared_ptr<Texture> texture = material.MainTexture();
  if (texture && !texture->IsOpaque()) return false;
  if (!TintIsOpaque(material)) return false;
  return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a >= 1; });
}

// A pass over all of its viewport rather than parts of it (Device::DrawFullscreen).
bool WholeQuad(std::span<const Vertex> vertices) {
  if (vertices.size() != 4) return false;
  float x0 = 1, x1 = -1, y0 = 1, y1 = -1;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  return x0 <= -1 && x1 >= 1 && y0 <= -1 && y1 >= 1;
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
  if (geometry_.use_count() > 1) {
    // Prints of this frame keep its geometry: the next frame records into the other buffer,
    // which the prints of the frame before let go of by now (else into a new one).
    std::swap(geometry_, spare_);
    if (!geometry_ || geometry_.use_count() > 1) geometry_ = std::make_shared<FrameGeometry>();
  }
  geometry_->vertices.clear();
  geometry_->indices.clear();
  drawn_.clear();
  reads_.clear();
  windowCommands_.clear();
  tangled_ = false;
}

void FrameRecorder::ReleaseCapacity() {
  if (active_) return;
  Discard();
  // Swapped with empty ones: clearing or assigning braces would keep the capacity.
  std::vector<Command>().swap(commands_);
  std::vector<std::uint32_t>().swap(partIndices_);
  std::vector<Drawn>().swap(drawn_);
  std::vector<Read>().swap(reads_);
  std::vector<std::size_t>().swap(windowCommands_);
  // Prints a device keeps of the last frame may still share the geometry; they keep theirs.
  geometry_ = std::make_shared<FrameGeometry>();
  spare_.reset();
}

std::size_t FrameRecorder::CapacityBytes() const {
  auto geometry = [](const std::shared_ptr<FrameGeometry>& g) {
    return g ? g->vertices.capacity() * sizeof(Vertex) + g->indices.capacity() * sizeof(std::uint32_t) : 0;
  };
  return commands_.capacity() * sizeof(Command) + geometry(geometry_) + geometry(spare_) +
         partIndices_.capacity() * sizeof(std::uint32_t) + drawn_.capacity() * sizeof(Drawn) +
         reads_.capacity() * sizeof(Read) + windowCommands_.capacity() * sizeof(std::size_t);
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

// Field by field: structs with padding would mix undefined bytes. A texture a rebuilt target
// of this frame holds is mixed by identity only (its pixels follow from commands already
// mixed), and noted as read.
void FrameRecorder::MixMaterial(const Material& material, const RenderState& resolved,
                                std::uint64_t drawingInto) {
  Mix(material.ShaderName().data(), material.ShaderName().size());
  for (const PropertyBlock::Entry& e : material.Properties().Entries()) {
    Mix(e.name.data(), e.name.size());
    MixValue(e.value.index());
    if (const auto* f = std::get_if<float>(&e.value)) MixValue(*f);
    if (const auto* v = std::get_if<Vec4>(&e.value)) MixValue(*v);
    if (const auto* m = std::get_if<Mat4>(&e.value)) MixValue(*m);
    if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&e.value)) {
      std::uint64_t id = *t ? (*t)->Id() : 0;
      MixValue(id);
      auto rebuilt = std::find_if(drawn_.begin(), drawn_.end(), [&](const Drawn& d) {
        return d.texture == id && d.rebuilt && d.target != drawingInto;
      });
      if (id && rebuilt != drawn_.end()) {
        rebuilt->read = true;
        reads_.push_back({static_cast<std::size_t>(rebuilt - drawn_.begin())});
        MixValue(std::uint64_t{0});
      } else {
        MixValue(*t ? (*t)->Version() : std::uint64_t{0});
      }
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

FrameRecorder::Drawn* FrameRecorder::FindDrawn(std::uint64_t targetId) {
  for (Drawn& d : drawn_)
    if (d.target == targetId) return &d;
  return nullptr;
}

// Keeps track of the render targets drawn into: whether the frame rebuilds each (its first
// command replaces every pixel, and depth and stencil if it has them), and whether one is
// drawn into again after a later command read it.
void FrameRecorder::NoteTarget(const FrameState& state, bool overwritesAll) {
  if (!state.target) return;
  if (Drawn* d = FindDrawn(state.target->Id())) {
    tangled_ = tangled_ || d->read;
    return;
  }
  const std::shared_ptr<Texture>& texture = state.target->ColorTexture();
  drawn_.push_back({state.target->Id(),
                    texture ? texture->Id() : 0,
                    state.target->Width(),
                    state.target->Height(),
                    overwritesAll && texture,
                    false,
                    state.target,
                    {},
                    {}});
}

namespace {
bool CoversWholeTarget(const FrameState& state) {
  IntRect whole{0, 0, state.target->Width(), state.target->Height()};
  return !state.scissor || IntRect::Intersect(*state.scissor, whole) == whole;
}
}  // namespace

bool FrameRecorder::Overwrites(const FrameState& state, const ClearValues& values) const {
  if (!state.target || !values.color || !CoversWholeTarget(state)) return false;
  return !state.target->HasDepthStencil() || (values.depth && values.stencil);
}

void FrameRecorder::RecordClear(const FrameState& state, const ClearValues& values) {
  NoteTarget(state, Overwrites(state, values));
  StartCommand();
  MixValue(Kind::Clear);
  // A clear's pixels follow from its target, scissor and values alone (not the viewport or
  // the view-projection, which whatever drew last left).
  MixValue(TargetId(state));
  MixValue(state.scissor.has_value());
  if (state.scissor) MixValue(*state.scissor);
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
                               const RenderState& resolved, const Mat4& model, Topology topology,
                               std::optional<SampleReach> pass, const AddedColours* added) {
  // A full-screen pass that writes without blending or tests replaces all of a target it
  // covers (one with depth or stencil keeps those as they were, which later draws may test).
  bool overwrites = pass && WholeQuad(vertices) && state.target && resolved.blend == BlendMode::Opaque &&
                    resolved.stencil.mode == StencilMode::Off && !resolved.depthTest &&
                    resolved.cull != CullMode::Front && !state.target->HasDepthStencil() &&
                    state.viewport == IntRect{0, 0, state.target->Width(), state.target->Height()} &&
                    CoversWholeTarget(state);
  NoteTarget(state, overwrites);
  std::size_t firstRead = reads_.size();
  StartCommand();
  MixValue(Kind::Draw);
  MixState(state);
  MixMaterial(material, resolved, state.target ? state.target->Id() : 0);
  MixValue(model);
  MixValue(topology);
  MixValue(pass.has_value());
  if (pass) MixValue(*pass);
  std::uint64_t setup = command_;
  Mix(vertices.data(), vertices.size_bytes());
  MixValue(indices.size());
  Mix(indices.data(), indices.size_bytes());
  Command& c = Add(Kind::Draw, state);
  c.setup = setup;
  c.pass = pass;
  if (added) c.added = std::make_shared<const AddedColours>(*added);
  c.firstRead = firstRead;
  c.readCount = reads_.size() - firstRead;
  c.resolved = resolved;
  c.solid = Solid(vertices, material, resolved);
  c.firstVertex = geometry_->vertices.size();
  c.vertexCount = vertices.size();
  c.firstIndex = geometry_->indices.size();
  c.indexCount = indices.size();
  c.material = material;
  c.model = model;
  c.topology = topology;
  geometry_->vertices.insert(geometry_->vertices.end(), vertices.begin(), vertices.end());
  geometry_->indices.insert(geometry_->indices.end(), indices.begin(), indices.end());
  EndCommand(c);
}

// A clear touches its scissor (the viewport does not limit it); a draw, the box of its
// vertices on screen, a pixel wider all round for rounding, inside the viewport and scissor.
// A vertex behind the eye makes the box meaningless: then the whole viewport.
IntRect FrameRecorder::Bounds(const Command& c, int frameWidth, int frameHeight) const {
  if (c.kind == Kind::Clear) {
    return WithinScissor(c.state, {0, 0, frameWidth, frameHeight});
  }
  return VerticesBox(c, 0, c.vertexCount, DrawClip(c.state, frameWidth, frameHeight));
}

// The box of vertices [first, first + count) of a draw, inside `clip`; an empty box at the
// clip's corner when there are none.
IntRect FrameRecorder::VerticesBox(const Command& c, std::size_t first, std::size_t count, IntRect clip) const {
  ScreenBox box(c.state.viewProjection * c.model, c.state.viewport);
  for (std::size_t i = first; i < first + count; ++i)
    if (!box.Add(geometry_->vertices[c.firstVertex + i].position)) break;
  return box.Box(clip);
}

// The box of each quad of a draw of quads (four vertices each), as Bounds.
std::vector<IntRect> FrameRecorder::QuadBoxes(const Command& c, int frameWidth, int frameHeight) const {
  IntRect clip = DrawClip(c.state, frameWidth, frameHeight);
  std::vector<IntRect> boxes;
  for (std::size_t q = 0; q + 4 <= c.vertexCount; q += 4)
    if (IntRect r = VerticesBox(c, q, 4, clip); !r.Empty()) boxes.push_back(r);
  return boxes;
}

IntRect ReachOf(IntRect texels, int width, int height, SampleReach reach, IntRect viewport) {
  if (texels.Empty() || viewport.Empty()) return {};
  // Pixel p samples at texel coordinate u = (p + 0.5 - origin) * texels / pixels and up to
  // `r` from there; a sample reads the texels whose centres lie within one texel of it. So
  // texels [first, first + count) reach the pixels whose u lies within r + 1 of their centres.
  auto span = [](int first, int count, float r, int texelCount, int origin, int pixels, int& from, int& to) {
    double scale = static_cast<double>(pixels) / texelCount;
    double reach = std::max(r, 0.0f) + 1.0;
    double lo = (first + 0.5 - reach) * scale + origin - 0.5;
    double hi = (first + count - 0.5 + reach) * scale + origin - 0.5;
    from = static_cast<int>(std::ceil(std::max(lo, -1e6)));
    to = static_cast<int>(std::floor(std::min(hi, 1e6))) + 1;
  };
  int x0, x1, y0, y1;
  span(texels.x, texels.width, reach.x, width, viewport.x, viewport.width, x0, x1);
  span(texels.y, texels.height, reach.y, height, viewport.y, viewport.height, y0, y1);
  return IntRect::Intersect(viewport, {x0, y0, x1 - x0, y1 - y0});
}

namespace {

std::size_t TriangleCount(const DrawShape& s) { return (s.indexCount ? s.indexCount : s.vertexCount) / 3; }

const Vertex& Corner(const DrawShape& s, std::size_t triangle, int k) {
  std::size_t i = 3 * triangle + static_cast<std::size_t>(k);
  std::size_t v = s.indexCount ? s.geometry->indices[s.firstIndex + i] : i;
  return s.geometry->vertices[s.firstVertex + v];
}

bool SameTriangle(const DrawShape& a, std::size_t i, const DrawShape& b, std::size_t j) {
  for (int k = 0; k < 3; ++k) {
    const Vertex &u = Corner(a, i, k), &v = Corner(b, j, k);
    if (!(u.position == v.position) || !(u.color == v.color) || (!a.ignoreUv && !(u.uv == v.uv)))
      return false;
  }
  return true;
}

// The box of pixels a triangle can touch: its corners on screen, a pixel wider all round,
// inside the clip (all of the clip when a corner lies behind the eye).
IntRect TriangleBounds(const DrawShape& s, std::size_t triangle) {
  ScreenBox box(s.mvp, s.viewport);
  for (int k = 0; k < 3; ++k)
    if (!box.Add(Corner(s, triangle, k).position)) break;
  return box.Box(s.clip);
}

// Where two draws alike in all but their triangles differ: the triangles that differ, paired
// in order when there are as many, else between the longest common start and end (the same
// reasoning as for the commands of a frame, one level down). Nothing when most of them differ
// (particles that all moved): then the draws' boxes say as much for less work.
std::optional<IntRect> TriangleChanges(const DrawShape& before, const DrawShape& after) {
  std::size_t nb = TriangleCount(before), na = TriangleCount(after);
  IntRect changed;
  if (nb == na) {
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < na; ++i)
      if (!SameTriangle(before, i, after, i)) {
        differing.push_back(i);
        if (differing.size() * 2 > na) return std::nullopt;
      }
    for (std::size_t i : differing)
      changed = IntRect::Union(changed, IntRect::Union(TriangleBounds(before, i), TriangleBounds(after, i)));
    return changed;
  }
  std::size_t shorter = std::min(nb, na), head = 0, tail = 0;
  while (head < shorter && SameTriangle(before, head, after, head)) ++head;
  while (tail < shorter - head && SameTriangle(before, nb - 1 - tail, after, na - 1 - tail)) ++tail;
  if ((nb - head - tail) + (na - head - tail) > std::max(nb, na)) return std::nullopt;
  for (std::size_t i = head; i < nb - tail; ++i) changed = IntRect::Union(changed, TriangleBounds(before, i));
  for (std::size_t i = head; i < na - tail; ++i) changed = IntRect::Union(changed, TriangleBounds(after, i));
  return changed;
}

// What changed between two commands at the same place in their frames.
IntRect PairChanges(const CommandPrint& before, const CommandPrint& after) {
  if (before == after) return after.damage;
  IntRect both = IntRect::Union(before.bounds, after.bounds);
  if (before.setup == 0 || before.setup != after.setup || !before.shape || !after.shape) return both;
  // The same draw with other triangles: where those lie, and where what it reads changed.
  std::optional<IntRect> triangles = TriangleChanges(*before.shape, *after.shape);
  if (!triangles) return both;
  return IntRect::Union(IntRect::Intersect(*triangles, both), after.damage);
}

}  // namespace

namespace {
// What a changed command changes, as rectangles: its box, or for a pass over tiles, those of
// its tiles the box reaches.
void AddChange(IntRect change, const CommandPrint& c, std::vector<IntRect>& out) {
  if (change.Empty()) return;
  if (c.tiles.empty()) {
    out.push_back(change);
    return;
  }
  for (const IntRect& t : c.tiles)
    if (IntRect r = IntRect::Intersect(t, change); !r.Empty()) out.push_back(r);
}

// An opaque rectangle cut round the changes after it into at most this many parts, else left.
constexpr std::size_t kMaxUnchangedParts = 16;
// Frames that differ in length are matched command by command between their common start and
// end as long as that takes at most this many comparisons; beyond, all that lies between
// counts as changed.
constexpr std::size_t kMaxMatchCells = 1 << 16;
constexpr std::size_t kUnmatched = static_cast<std::size_t>(-1);

// For each command of `after`, the command of `before` it is matched with (kUnmatched when
// none): in frames of as many commands, the one at the same place; else the longest common
// start and end, and between them the longest run of equal commands in order.
std::vector<std::size_t> Match(const std::vector<CommandPrint>& before, const std::vector<CommandPrint>& after) {
  const std::size_t nb = before.size(), na = after.size();
  std::vector<std::size_t> match(na, kUnmatched);
  if (nb == na) {
    for (std::size_t k = 0; k < na; ++k) match[k] = k;
    return match;
  }
  std::size_t shorter = std::min(nb, na), head = 0, tail = 0;
  while (head < shorter && before[head] == after[head]) match[head] = head, ++head;
  while (tail < shorter - head && before[nb - 1 - tail] == after[na - 1 - tail]) {
    match[na - 1 - tail] = nb - 1 - tail;
    ++tail;
  }
  const std::size_t mb = nb - head - tail, ma = na - head - tail;
  if (mb == 0 || ma == 0 || (mb + 1) * (ma + 1) > kMaxMatchCells) return match;
  // Longest common subsequence of the two middles, from their ends.
  std::vector<std::uint16_t> run((mb + 1) * (ma + 1), 0);
  auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return run[i * (ma + 1) + j]; };
  for (std::size_t i = mb; i-- > 0;)
    for (std::size_t j = ma; j-- > 0;)
      at(i, j) = before[head + i] == after[head + j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                                     : std::max(at(i + 1, j), at(i, j + 1));
  for (std::size_t i = 0, j = 0; i < mb && j < ma;) {
    if (before[head + i] == after[head + j]) {
      match[head + j] = head + i;
      ++i, ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return match;
}
}  // namespace

// Walks `after` from its last command to its first, so that what each command covers can be
// weighed against what the commands after it change. A pixel outside every change is covered
// by the same commands in the same order in both frames: matched commands that are equal, and
// change only where what they read changed (their damage). A matched pair that differs
// changes where either lies (where their triangles differ, for the same draw with other
// triangles), a command without a match wherever it lies.
FrameChanges CompareFrames(const std::vector<CommandPrint>& before, const std::vector<CommandPrint>& after,
                           const OpaqueOf* opaqueOf) {
  FrameChanges result;
  const std::vector<std::size_t> match = Match(before, after);
  std::vector<bool> matched(before.size(), false);
  for (std::size_t m : match)
    if (m != kUnmatched) matched[m] = true;
  std::vector<IntRect> later;          // what the commands after the one at hand change
  std::size_t unseen = before.size();  // the commands of `before` from here on are in `later`
  auto passBefore = [&](std::size_t from) {  // those of `before` from `from` on that have no match
    for (std::size_t i = from; i < unseen; ++i)
      if (!matched[i]) AddChange(before[i].bounds, before[i], later);
    unseen = std::min(unseen, from);
  };
  // Commands the same in both frames, with how many of `later` came after each.
  std::vector<std::pair<std::size_t, std::size_t>> same;
  for (std::size_t k = after.size(); k-- > 0;) {
    const CommandPrint& c = after[k];
    IntRect change = c.bounds;
    bool equal = false;
    if (match[k] != kUnmatched) {
      passBefore(match[k] + 1);
      const CommandPrint& b = before[match[k]];
      equal = b == c;
      change = PairChanges(b, c);
      if (!equal && !c.tiles.empty()) AddChange(change, b, later);  // where its tiles were
      unseen = match[k];
    }
    if (equal && change.Empty()) same.emplace_back(k, later.size());
    AddChange(change, c, later);
  }
  passBefore(0);
  for (const IntRect& r : later) result.changed = IntRect::Union(result.changed, r);
  if (!opaqueOf || result.changed.Empty()) return result;
  // What each of those writes opaque, within the changed region, less what changed after it.
  for (auto [k, changedAfter] : same) {
    if (IntRect::Intersect(after[k].bounds, result.changed).Empty()) continue;
    std::span<const IntRect> afterIt(later.data(), changedAfter);
    for (const IntRect& r : (*opaqueOf)(k))
      if (IntRect inside = IntRect::Intersect(r, result.changed); !inside.Empty())
        if (std::optional<std::vector<IntRect>> left = Uncovered(inside, afterIt, kMaxUnchangedParts))
          result.unchanged.insert(result.unchanged.end(), left->begin(), left->end());
  }
  return result;
}

long long MinKeptPixels(int width, int height) {
  return std::max(1LL, static_cast<long long>(width) * height / 100);
}

IntRect ChangedRegion(const std::vector<CommandPrint>& before, const std::vector<CommandPrint>& after) {
  return CompareFrames(before, after).changed;
}

namespace {
// Shaders whose UVs only pick texels of the textures they sample.
bool UvOnlySamples(const std::string& shader) {
  return shader == shaders::kSpritesDefault || shader == shaders::kUnlitTexture ||
         shader == shaders::kUnlitTransparent || shader == shaders::kUnlitColor ||
         shader == shaders::kParticlesAdditive || shader == shaders::kParticlesAlphaBlended;
}

bool SamplesOneTexelOnly(const Material& material) {
  if (!UvOnlySamples(material.ShaderName())) return false;
  for (const PropertyBlock::Entry& e : material.Properties().Entries())
    if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&e.value);
        t && *t && ((*t)->Width() > 1 || (*t)->Height() > 1))
      return false;
  return true;  // an unset texture reads the device's white texel
}
}  // namespace

std::shared_ptr<const DrawShape> FrameRecorder::ShapeOf(const Command& c, int width, int height) const {
  if (c.kind != Kind::Draw || c.topology != Topology::Triangles) return nullptr;
  auto shape = std::make_shared<DrawShape>();
  shape->geometry = geometry_;
  shape->firstVertex = c.firstVertex, shape->vertexCount = c.vertexCount;
  shape->firstIndex = c.firstIndex, shape->indexCount = c.indexCount;
  shape->ignoreUv = SamplesOneTexelOnly(c.material);
  shape->mvp = c.state.viewProjection * c.model;
  shape->viewport = c.state.viewport;
  shape->clip = DrawClip(c.state, width, height);
  return shape;
}

// The region of a target this frame must redraw: where its commands differ from the last
// frame's, or where what they read changed. All of it when the frame does not rebuild it (then
// its pixels depend on what earlier frames left), when it is not remembered, or when a read of
// it came before the last draw into it (the read saw pixels the comparison says nothing about).
IntRect FrameRecorder::RegionOf(Drawn& d, const TargetMemory& memory) {
  if (d.region) return *d.region;
  IntRect whole{0, 0, d.width, d.height};
  auto it = memory.targets.find(d.target);
  bool known = d.rebuilt && !tangled_ && it != memory.targets.end();
  d.region = known ? IntRect::Intersect(ChangedRegion(it->second.prints, d.prints), whole) : whole;
  return *d.region;
}

std::vector<CommandPrint> FrameRecorder::PlanTargets(int frameWidth, int frameHeight, TargetMemory& memory,
                                                     bool keptWindow) {
  std::vector<CommandPrint> window;
  windowCommands_.clear();
  for (Command& c : commands_) {
    int width = c.state.target ? c.state.target->Width() : frameWidth;
    int height = c.state.target ? c.state.target->Height() : frameHeight;
    c.bounds = Bounds(c, width, height);
    // Every target a command reads was drawn into before it, and (unless tangled) not after:
    // its prints are complete.
    IntRect damage;
    for (std::size_t r = c.firstRead; r < c.firstRead + c.readCount; ++r) {
      Drawn& source = drawn_[reads_[r].drawn];
      IntRect changed = RegionOf(source, memory);
      if (changed.Empty()) continue;
      IntRect reached =
          c.pass ? ReachOf(changed, source.width, source.height, *c.pass, c.state.viewport) : c.bounds;
      damage = IntRect::Union(damage, IntRect::Intersect(reached, c.bounds));
    }
    CommandPrint print{c.print, c.bounds, damage, c.setup, ShapeOf(c, width, height)};
    if (!c.state.target) {
      if (keptWindow && c.added) print.tiles = QuadBoxes(c, frameWidth, frameHeight);
      window.push_back(std::move(print));
      windowCommands_.push_back(static_cast<std::size_t>(&c - commands_.data()));
    } else if (Drawn* d = FindDrawn(c.state.target->Id())) {
      d->prints.push_back(print);
    }
  }
  for (Drawn& d : drawn_) {
    RegionOf(d, memory);
    if (d.rebuilt)
      memory.targets[d.target] = {d.keep, std::move(d.prints)};
    else
      memory.targets.erase(d.target);
  }
  std::erase_if(memory.targets, [](const auto& entry) { return entry.second.target.expired(); });
  return window;
}

std::vector<std::pair<std::uint64_t, IntRect>> FrameRecorder::PlannedRegions() const {
  std::vector<std::pair<std::uint64_t, IntRect>> regions;
  for (const Drawn& d : drawn_)
    regions.emplace_back(d.target, d.region.value_or(IntRect{0, 0, d.width, d.height}));
  return regions;
}

// Whether a draw is one rectangle, upright on screen, opaque over all of its target.
bool FrameRecorder::CoversTarget(const Command& c, int frameWidth, int frameHeight) const {
  if (!c.solid || c.vertexCount != 4) return false;
  IntRect target{0, 0, c.state.target ? c.state.target->Width() : frameWidth,
                 c.state.target ? c.state.target->Height() : frameHeight};
  std::vector<IntRect> rects = OpaqueRects(c, frameWidth, frameHeight);
  return rects.size() == 1 && rects.front() == target;
}

// Walks the frame backwards: once a solid draw covers a target, what was drawn into that
// target before it cannot show, unless a draw in between sampled the target's texture
// (blits and read-backs end the recording, so none lies in between). Stencil and depth writes are kept, later
// draws test them.
void FrameRecorder::Optimise(int frameWidth, int frameHeight, std::optional<IntRect> windowClip) {
  struct Covered {
    std::uint64_t target, texture;
  };
  std::vector<Covered> covered;
  auto uncover = [&](auto pred) { std::erase_if(covered, pred); };
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
    Command& c = *it;
    std::uint64_t target = TargetId(c.state);
    bool under =
        std::any_of(covered.begin(), covered.end(), [&](const Covered& v) { return v.target == target; });
    if (c.kind != Kind::Draw) {
      // A clear's colour under such a draw cannot show either; its depth and stencil stay.
      if (under) c.clear.color.reset();
      c.hidden = under && !c.clear.depth && !c.clear.stencil;
      continue;
    }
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
  CutRoundOpaque(frameWidth, frameHeight, windowClip);
}

namespace {
// A draw is cut round the opaque pictures over it into at most this many rectangles, each a
// draw of its own.
constexpr std::size_t kMaxShownParts = 8;

constexpr std::uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

// A sprite batch whose pictures have opaque cores is drawn in parts round them (OpaqueCore.h):
// worked out once a command, by the first that needs it.
void FrameRecorder::SplitRoundCores(Command& c) {
  if (c.splitTried) return;
  c.splitTried = true;
  if (c.solid) return;  // drawn without blending all over
  // Solid draws become opaque in Optimise, after which `resolved` no longer says how they blend.
  RenderState state = c.resolved;
  state.blend = c.material.StateOverrides().blend.value_or(state.blend);
  if (Cuttable(c.material, state, c.topology))
    c.split = SplitAroundOpaqueCore(
        std::span<const Vertex>(geometry_->vertices).subspan(c.firstVertex, c.vertexCount),
        std::span<const std::uint32_t>(geometry_->indices).subspan(c.firstIndex, c.indexCount),
        c.material.MainTexture()->OpaqueCoreUv(), c.state.viewProjection * c.model, c.state.viewport,
        kMinCorePixels);
}

std::vector<IntRect> FrameRecorder::WindowOpaqueRects(std::size_t index, int frameWidth, int frameHeight) {
  std::vector<IntRect> rects;
  if (index >= windowCommands_.size()) return rects;
  Command& c = commands_[windowCommands_[index]];
  SplitRoundCores(c);
  for (const IntRect& r : OpaqueRects(c, frameWidth, frameHeight))
    if (r.Area() >= MinKeptPixels(frameWidth, frameHeight)) rects.push_back(r);
  return rects;
}

// The rectangles of pixels a draw surely writes opaque: a solid quad (drawn without blending by
// now) all over, a sprite batch cut round its opaque cores in those cores.
std::vector<IntRect> FrameRecorder::OpaqueRects(const Command& c, int frameWidth, int frameHeight) const {
  std::vector<IntRect> rects;
  if (c.kind != Kind::Draw || c.hidden || c.resolved.cull != CullMode::Off || c.topology != Topology::Triangles)
    return rects;
  IntRect clip = DrawClip(c.state, c.state.target ? c.state.target->Width() : frameWidth,
                          c.state.target ? c.state.target->Height() : frameHeight);
  Mat4 mvp = c.state.viewProjection * c.model;
  auto add = [&](std::span<const Vertex> quad, std::span<const std::uint32_t> indices) {
    if (std::optional<IntRect> r = PixelsInsideQuad(quad, indices, mvp, c.state.viewport, clip))
      rects.push_back(*r);
  };
  if (c.solid && c.vertexCount == 4 && c.indexCount == 6)
    add(std::span<const Vertex>(geometry_->vertices).subspan(c.firstVertex, 4),
        std::span<const std::uint32_t>(geometry_->indices).subspan(c.firstIndex, 6));
  for (const SplitPart& part : c.split)
    if (part.opaque)
      for (std::size_t k = 0; k + 4 <= part.vertices.size(); k += 4)
        add(std::span<const Vertex>(part.vertices).subspan(k, 4), kQuadIndices);
  return rects;
}

// Walks the frame backwards gathering the rectangles of each target that later opaque
// pictures cover (OpaqueCover.h), and cuts a draw of one quad under some of them into the
// parts of its box they leave. What samples a target's texture sees its pixels, so the covers
// of that target gathered so far are dropped there; a draw that writes stencil or depth stays
// whole, as later draws test what it wrote. Sprite batches are cut round their cores here too.
void FrameRecorder::CutRoundOpaque(int frameWidth, int frameHeight, std::optional<IntRect> windowClip) {
  struct Cover {
    std::uint64_t target, texture;
    IntRect pixels;
  };
  std::vector<Cover> covers;
  std::vector<IntRect> over;
  for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
    Command& c = *it;
    if (c.kind != Kind::Draw || c.hidden) continue;
    // What the replay leaves out draws nothing: it neither covers nor needs cutting.
    std::optional<IntRect> clip = ReplayClip(c, windowClip);
    if (clip && IntRect::Intersect(c.bounds, *clip).Empty()) continue;
    std::uint64_t target = TargetId(c.state);
    SplitRoundCores(c);
    bool oneQuad = c.vertexCount == 4 && c.split.empty() && !c.added &&
                   c.resolved.stencil.mode != StencilMode::WriteMask && !c.resolved.depthWrite;
    over.clear();
    if (oneQuad)
      for (const Cover& v : covers)
        if (v.target == target) over.push_back(v.pixels);
    if (!over.empty()) {
      int width = c.state.target ? c.state.target->Width() : frameWidth;
      int height = c.state.target ? c.state.target->Height() : frameHeight;
      IntRect box = Bounds(c, width, height);
      if (clip) box = IntRect::Intersect(box, *clip);
      std::vector<IntRect> shown = PartsWorthDrawing(box, over, std::span<const IntRect>(&box, 1), kMinCoverPixels, kMaxShownParts);
      if (shown != std::vector<IntRect>{box}) {
        c.cut = true;
        c.shown = std::move(shown);
        c.hidden = c.shown.empty();
      }
    }
    if (!covers.empty())
      ForEachTexture(c.material, [&](std::uint64_t id) {
        std::erase_if(covers, [&](const Cover& v) { return v.texture == id; });
      });
    if (!c.solid && c.split.empty()) continue;
    std::uint64_t texture = c.state.target ? c.state.target->ColorTexture()->Id() : 0;
    for (const IntRect& r : OpaqueRects(c, frameWidth, frameHeight)) covers.push_back({target, texture, r});
  }
}

void FrameRecorder::ReplayDraw(Device& device, const Command& c, std::span<const IntRect> windowParts) {
  if (c.added) {
    // The target it adds is drawn by now: the device can see where it is black.
    device.DrawFullscreenAdding(c.material, c.added->source, c.pass.value_or(SampleReach{}), c.added->tiles,
                                windowParts);
    return;
  }
  std::span<const Vertex> vertices =
      std::span<const Vertex>(geometry_->vertices).subspan(c.firstVertex, c.vertexCount);
  std::span<const std::uint32_t> indices =
      std::span<const std::uint32_t>(geometry_->indices).subspan(c.firstIndex, c.indexCount);
  // Optimise cut the batches that have opaque cores.
  const std::vector<SplitPart>& parts = c.split;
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

// The pixels of its target a command is carried out within: `windowClip` for the window, a
// render target's planned region, nothing when it is drawn whole.
std::optional<IntRect> FrameRecorder::ReplayClip(const Command& c, std::optional<IntRect> windowClip) {
  if (!c.state.target) return windowClip;
  const Drawn* d = FindDrawn(c.state.target->Id());
  std::optional<IntRect> clip = d ? d->region : std::nullopt;
  if (clip && *clip == IntRect{0, 0, c.state.target->Width(), c.state.target->Height()}) return std::nullopt;
  return clip;
}

void FrameRecorder::Replay(Device& device, int frameWidth, int frameHeight,
                           std::optional<std::vector<IntRect>> windowParts) {
  active_ = false;
  std::optional<IntRect> windowBox;
  if (windowParts) {
    windowBox = IntRect{};
    for (const IntRect& part : *windowParts) windowBox = IntRect::Union(*windowBox, part);
  }
  Optimise(frameWidth, frameHeight, windowBox);
  FrameState after = device.SaveState();
  std::vector<IntRect> reached;
  for (const Command& c : commands_) {
    if (c.hidden) continue;
    FrameState state = c.state;
    if (!c.state.target && windowParts) {
      reached.clear();
      for (const IntRect& part : *windowParts)
        if (!IntRect::Intersect(c.bounds, part).Empty()) reached.push_back(part);
      if (reached.empty()) continue;
      if (c.added) {
        // One pass, its tiles cut to the parts: it reads back what it adds only once.
        state.scissor = WithinScissor(state, *windowBox);
        Carry(device, c, std::move(state), reached);
        continue;
      }
      for (const IntRect& part : reached) {
        FrameState inPart = state;
        inPart.scissor = WithinScissor(inPart, part);
        if (!inPart.scissor->Empty()) Carry(device, c, std::move(inPart));
      }
      continue;
    }
    if (std::optional<IntRect> clip = ReplayClip(c, windowBox)) {
      if (IntRect::Intersect(c.bounds, *clip).Empty()) continue;
      state.scissor = WithinScissor(state, *clip);
    }
    Carry(device, c, std::move(state));
  }
  device.RestoreState(std::move(after));
  Discard();
}

// A command carried out in `state`: a clear, a draw, or a draw cut round the opaque pictures
// over it, once for each part it shows in.
void FrameRecorder::Carry(Device& device, const Command& c, FrameState state, std::span<const IntRect> windowParts) {
  if (c.kind == Kind::Clear) {
    device.RestoreState(std::move(state));
    device.Clear(c.clear);
  } else if (!c.cut) {
    device.RestoreState(std::move(state));
    ReplayDraw(device, c, windowParts);
  } else {
    for (const IntRect& part : c.shown) {
      FrameState inPart = state;
      inPart.scissor = WithinScissor(inPart, part);
      if (inPart.scissor->Empty()) continue;
      device.RestoreState(std::move(inPart));
      ReplayDraw(device, c, windowParts);
    }
  }
}

}  // namespace engine::gpu
