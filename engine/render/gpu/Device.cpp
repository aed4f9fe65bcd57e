/*
 * Checks and prepares what is to be drawn, then passes it to the Submit methods at once or,
 * between BeginRecording and EndRecording, holds it in the recorder. Draws of meshes, vertices and
 * full-screen passes meet in Draw, which reads the frame state (target, viewport, scissor,
 * view-projection) set beforehand. EndRecording compares the frame's prints with those of the last
 * one and replays only what differs; window_, windowKnown_, redrawnSize_ and the target memory
 * carry that knowledge from frame to frame. Drawing outside a recorded frame, a blit or a
 * read-back makes part of it void, which NoteDrawnInto and CarryOutInterrupted see to.
 */
#include "engine/render/gpu/Device.h"

#include "engine/core/Log.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/ColouredTiles.h"
#include "engine/render/gpu/FillMeter.h"
#include "engine/render/gpu/FrameRecorder.h"
#include "engine/render/gpu/OpaqueCover.h"
#include "engine/render/gpu/Png.h"
#include "engine/render/gpu/SpriteTint.h"
#include "engine/render/gpu/TileCoverage.h"

namespace engine::gpu {

namespace {

// Whether a draw cannot change a pixel: blended by its alpha (or added) at zero alpha,
// writing neither stencil nor depth, through a shader whose alpha is a product of the vertex
// alpha and _Color's. Full-screen touch catchers and faded-out pictures are drawn like this
// every frame, and a software rasteriser would still shade each of their pixels.
bool LeavesNoTrace(std::span<const Vertex> vertices, const Material& material, const std::string& shader,
                   const RenderState& state) {
  // Zero alpha says nothing about the result under another blend operation, and a stencil or depth
  // write leaves its mark even when the colour stays as it was.
  if (state.blendOp != BlendOp::Add || state.stencil.mode != StencilMode::Off || state.depthWrite)
    return false;
  // Other blend modes, opaque above all, are not known to leave the target alone at zero alpha, so
  // their draws are kept.
  if (state.blend != BlendMode::Alpha && state.blend != BlendMode::Additive) return false;
  bool sprite = shader == shaders::kSpritesDefault;
  bool particle = shader == shaders::kParticlesAdditive || shader == shaders::kParticlesAlphaBlended;
  // A zero _Color alpha settles it for these two shaders whatever the vertices hold, since it
  // multiplies the whole alpha.
  if (sprite || shader == shaders::kUnlitColor) {
    const PropertyValue* color = material.Properties().Find("_Color");
    if (color && std::holds_alternative<Vec4>(*color) && std::get<Vec4>(*color).w == 0) return true;
  }
  // Unlit/Color with some alpha stops here: it ignores the vertex colours, so looking at them
  // would wrongly drop a visible draw. Shaders that are not built in stop here too, as their alpha
  // may come from anywhere.
  if (!sprite && !particle) return false;
  // One vertex with alpha is enough to keep the draw, because the alpha is interpolated across its
  // triangles.
  for (const Vertex& v : vertices)
    if (v.color.a != 0) return false;
  return true;
}

// The most light an additive draw through a built-in shader adds for a vertex colour of 1
// (the texture at its brightest), where that is known: lets the additive glow leave out
// triangles too faint to glow. Particles double the vertex colour times the tint (0.5 by
// default) in colour and in alpha; sprites add the vertex colour times the texture.
std::optional<float> AdditiveLightScale(const std::string& shader, const Material& material,
                                        const ShaderSource& source) {
  if (shader == shaders::kSpritesDefault) return 1.0f;
  // No value means the light is unknown, not that it is zero.
  if (shader != shaders::kParticlesAdditive) return std::nullopt;
  // The material's own tint wins; otherwise the default the shader was registered with applies,
  // just as when it is drawn.
  const PropertyValue* set = material.Properties().Find("_TintColor");
  Color tint = set ? material.GetColor("_TintColor") : source.defaults.GetColor("_TintColor");
  // Two for the colour times two for the alpha makes the 4. The default tint gives 4 x 0.5 x 0.5 =
  // 1; a tint of 1 with alpha 1 gives 4.
  return 4 * std::max({tint.r, tint.g, tint.b}) * tint.a;
}

}  // namespace

Device::Device() : recorder_(std::make_unique<FrameRecorder>()), targets_(std::make_unique<TargetMemory>()) {}

Device::~Device() = default;

// The built-in shaders are registered even when the white texture could not be made, since the
// call stands first in the return expression; either failure makes the result false.
bool Device::Initialise() {
  static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
  white_ = NewTexture(1, 1, kWhite, {TextureFilter::Point, TextureWrap::Repeat});
  if (white_) {
    white_->SetName("White");
    white_->NotePixels(kWhite, true);
  }
  state_ = {};
  ResetViewportToTarget();
  return RegisterBuiltinShaders(*this) && white_ != nullptr;
}

// The whole text is the key, so a message with other numbers in it is logged again. Errors and
// warnings share the one set.
void Device::ErrorOnce(const std::string& text) {
  if (logged_.insert(text).second) Log::Error(text);
}

void Device::WarningOnce(const std::string& text) {
  if (logged_.insert(text).second) Log::Warning(text);
}

// A recording still open is carried out first, or its draws would miss the frame being presented.
// The counters move to lastFrame_ after that, so what the replay counts belongs to the frame it
// was drawn for.
void Device::Present() {
  if (Recording()) CarryOutInterrupted();
  Count([](DeviceStats& s) { ++s.frames; });
  SubmitPresent();
  lastFrame_ = frame_;
  frame_ = {};
}

// ---- still frames

namespace {
// The most parts the region a frame redraws is cut into round the rectangles the window keeps.
constexpr std::size_t kMaxRedrawnParts = 8;
}  // namespace

// Begins a new recording; one still open is drawn rather than lost. The set of targets that wanted
// a depth-stencil starts empty, so that it tells of the draws from here on.
void Device::BeginRecording() {
  if (Recording()) CarryOutInterrupted();
  wantedDepthStencil_.clear();
  recorder_->Begin();
}

bool Device::Recording() const { return recorder_->active(); }

void Device::ReleaseFrameCapacity() { recorder_->ReleaseCapacity(); }

std::size_t Device::FrameCapacityBytes() const { return recorder_->CapacityBytes(); }

std::uint64_t Device::RecordedFingerprint() const { return recorder_->Fingerprint(); }

// Ends the recording and, if carryOut is set, draws the frame: plans the targets, works out which
// parts of the window differ from the last frame carried out, and replays the commands for those.
void Device::EndRecording(bool carryOut) {
  if (!Recording()) return;  // a blit or read-back carried the frame out already
  // Stopped before the replay, because Clear and Draw would otherwise record the commands again
  // instead of submitting them.
  recorder_->Stop();
  // A discarded frame leaves window_ and windowKnown_ alone, so the next one is still compared
  // with the last frame that reached the window.
  if (!carryOut) {
    recorder_->Discard();
    return;
  }
  int width = FrameWidth(), height = FrameHeight();
  IntRect whole{0, 0, width, height};
  std::vector<CommandPrint> prints = recorder_->PlanTargets(width, height, *targets_, keepsWindow_);
  // The old prints are of use only if the window keeps its contents, nothing was drawn into it
  // outside a recorded frame, and its size is the same. After a resize from 800x600 to 1024x768
  // the whole window is redrawn.
  bool known = keepsWindow_ && windowKnown_ && redrawnSize_ == whole;
  redrawn_ = whole;
  redrawnParts_ = {whole};
  if (known) {
    OpaqueOf opaqueOf = [&](std::size_t k) { return recorder_->WindowOpaqueRects(k, width, height); };
    FrameChanges changes = CompareFrames(window_, prints, &opaqueOf);
    // Changes may reach past the window's edges; only what lies inside can be redrawn.
    redrawn_ = IntRect::Intersect(changes.changed, whole);
    std::vector<IntRect> draws;
    for (const CommandPrint& c : prints)
      if (!c.bounds.Empty()) draws.push_back(c.bounds);
    // An unchanged frame gives an empty list. Otherwise the changed region is cut round the
    // rectangles that stayed the same, where the pixels spared are worth the extra parts.
    redrawnParts_ = redrawn_.Empty() ? std::vector<IntRect>{}
                                     : PartsWorthDrawing(redrawn_, std::move(changes.unchanged), draws,
                                                         MinKeptPixels(width, height), kMaxRedrawnParts);
  }
  // Moved only now: the comparison above needs both the old prints and the new ones.
  window_ = std::move(prints);
  targetsRedrawn_.clear();
  for (const auto& [id, region] : recorder_->PlannedRegions()) targetsRedrawn_[id] = region;
  // Tells NoteDrawnInto that the draws to come belong to a whole frame. Without it each replayed
  // draw would wipe the memory of its target just planned.
  replaying_ = true;
  // An empty list and no list are opposites here: empty means no part of the window needs
  // redrawing, none means all of it does.
  recorder_->Replay(*this, width, height, known ? std::optional(redrawnParts_) : std::nullopt);
  replaying_ = false;
  windowKnown_ = keepsWindow_;
  redrawnSize_ = whole;
}

// A blit or read-back in the middle of a frame needs what was held carried out at once; the
// frame is not whole, so the window's contents stop being known.
void Device::CarryOutInterrupted() {
  // As in EndRecording, stopping first lets the replayed commands through to the Submit methods.
  recorder_->Stop();
  targets_->targets.clear();  // the targets drawn so far are redrawn whole, and the rest of
  targetsRedrawn_.clear();    // the frame is not recorded
  replaying_ = true;
  recorder_->Replay(*this, FrameWidth(), FrameHeight());
  replaying_ = false;
  // Makes the next recorded frame redraw the whole window, since the prints in window_ no longer
  // describe what it shows.
  windowKnown_ = false;
  redrawn_ = {0, 0, FrameWidth(), FrameHeight()};
  redrawnParts_ = {redrawn_};
}

// Forgets the window's contents even when the setting stays the same, so the next recorded frame
// is drawn whole.
void Device::SetKeepsWindow(bool on) {
  keepsWindow_ = on;
  windowKnown_ = false;
}

// A render target's texture changes whenever something is drawn into it; so does, through
// its version, the print of every draw that samples it. Into the window, outside a whole
// recorded frame, the window's contents stop being known.
void Device::NoteDrawnInto(RenderTarget* target) {
  // Draws being recorded or replayed are accounted for by the frame's plan; only the others make
  // the stored knowledge void.
  bool outsideFrame = !replaying_ && !Recording();
  if (target) {
    if (const std::shared_ptr<Texture>& texture = target->ColorTexture()) texture->NoteDrawnInto();
    // The next recorded frame must not compare this target with contents that have just been drawn
    // over.
    if (outsideFrame) targets_->targets.erase(target->Id());
  } else if (outsideFrame) {
    windowKnown_ = false;
  }
}

// The region, in the last frame carried out, that was planned for this target; empty when there
// was none, which is also the answer after an interrupted frame.
IntRect Device::LastRedrawnRegion(const RenderTarget& target) const {
  auto it = targetsRedrawn_.find(target.Id());
  return it == targetsRedrawn_.end() ? IntRect{} : it->second;
}

// Whether a draw since the last BeginRecording asked for stencil or depth on this target while it
// had neither; Draw fills the set.
bool Device::WantedDepthStencil(const RenderTarget& target) const {
  return wantedDepthStencil_.contains(target.Id());
}

void Device::ResetStats() {
  total_ = {};
  frame_ = {};
  lastFrame_ = {};
}

// ---- resources

std::shared_ptr<Texture> Device::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                               TextureOptions options) {
  if (width <= 0 || height <= 0) {
    Log::Error("Texture not created: size " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  // Widened before multiplying: 32768 x 32768 x 4 is 4294967296, too much for a 32-bit int.
  std::size_t expected = static_cast<std::size_t>(width) * height * 4;
  // Empty data is allowed and means a texture of zeros; anything else must match the size exactly,
  // as the back end gets only a pointer and would read past a shorter span.
  if (!rgba.empty() && rgba.size() != expected) {
    Log::Error("Texture not created: got " + std::to_string(rgba.size()) + " bytes for " +
               std::to_string(width) + "x" + std::to_string(height) + " RGBA (" + std::to_string(expected) +
               " expected)");
    return nullptr;
  }
  std::vector<std::uint8_t> zeros;
  if (rgba.empty()) zeros.assign(expected, 0);  // defined contents, not whatever the driver had
  std::shared_ptr<Texture> texture =
      NewTexture(width, height, rgba.empty() ? zeros.data() : rgba.data(), options);
  if (texture) texture->NotePixels(rgba, true);
  return texture;
}

// An image with a size but no bytes becomes a texture of zeros, by the rule for empty data above.
std::shared_ptr<Texture> Device::CreateTexture(const Image& image, TextureOptions options) {
  return CreateTexture(image.width, image.height, image.rgba, options);
}

// Returns null when the data cannot be decoded, as when the texture cannot be made.
std::shared_ptr<Texture> Device::CreateTextureFromPng(std::span<const std::uint8_t> png,
                                                      TextureOptions options) {
  std::optional<Image> image = DecodePng(png);
  return image ? CreateTexture(*image, options) : nullptr;
}

std::shared_ptr<RenderTarget> Device::CreateRenderTarget(int width, int height, RenderTargetOptions options) {
  if (width <= 0 || height <= 0) {
    Log::Error("Render target not created: size " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  return NewRenderTarget(width, height, options);
}

// ---- shaders

bool Device::RegisterShader(const std::string& name, ShaderSource source) {
  return AddShader(name, std::move(source), false);
}

bool Device::RegisterShaderForFirstUse(const std::string& name, ShaderSource source) {
  return AddShader(name, std::move(source), true);
}

// Adds a shader or replaces the one of the same name. The table changes only after the compile or
// deferral succeeds, so a failed replacement leaves the old entry in place.
bool Device::AddShader(const std::string& name, ShaderSource source, bool deferred) {
  auto it = shaders_.find(name);
  // A replaced shader keeps its slot; a new one takes the next number, so after twelve shaders
  // comes slot 12. This holds only as long as entries are not removed.
  int slot = it != shaders_.end() ? it->second.slot : static_cast<int>(shaders_.size());
  if (!(deferred ? DeferShader(slot, name, source) : CompileShader(slot, name, source))) return false;
  if (it != shaders_.end())
    it->second.source = std::move(source);
  else
    shaders_.emplace(name, ShaderEntry{std::move(source), slot});
  return true;
}

// The pointer leads into the table itself: registering the name again changes the source it points
// at.
const ShaderSource* Device::FindShader(std::string_view name) const {
  auto it = shaders_.find(std::string(name));
  return it == shaders_.end() ? nullptr : &it->second.source;
}

// Layers the state: the shader's own, then the material's overrides, then _BlendOp, looked up in
// the material before the shader's defaults. An unknown shader starts from the default
// RenderState.
RenderState Device::ResolveState(const Material& material) const {
  const ShaderSource* shader = FindShader(material.ShaderName());
  RenderState state = material.StateOverrides().AppliedTo(shader ? shader->state : RenderState{});
  const PropertyBlock& props = material.Properties();
  const PropertyValue* op = props.Find("_BlendOp");
  if (!op && shader) op = shader->defaults.Find("_BlendOp");
  if (op && std::holds_alternative<float>(*op)) {
    // Rounded to the nearest operation, so 0.6 counts as 1. A value below 0 or past BlendOp::Max
    // is ignored, which keeps the cast within the enum.
    int v = static_cast<int>(std::lround(std::get<float>(*op)));
    if (v >= 0 && v <= static_cast<int>(BlendOp::Max)) state.blendOp = static_cast<BlendOp>(v);
  }
  return state;
}

// ---- frame state

int Device::TargetWidth() const { return state_.target ? state_.target->Width() : FrameWidth(); }
int Device::TargetHeight() const { return state_.target ? state_.target->Height() : FrameHeight(); }

void Device::ResetViewportToTarget() {
  state_.viewport = {0, 0, TargetWidth(), TargetHeight()};
  state_.scissor.reset();
}

// Null selects the window. Viewport and scissor go back to the whole target, so a caller wanting
// others must set them after this call; the view-projection stays.
void Device::SetRenderTarget(std::shared_ptr<RenderTarget> target) {
  state_.target = std::move(target);
  ResetViewportToTarget();
}

void Device::SetViewport(IntRect pixels) { state_.viewport = pixels; }

void Device::SetScissor(std::optional<IntRect> pixels) { state_.scissor = pixels; }

// ---- drawing

void Device::Clear(const ClearValues& values) {
  // Noted before the branch, so a clear that is only recorded already counts as a change to the
  // target's texture.
  NoteDrawnInto(state_.target.get());
  if (Recording()) {
    recorder_->RecordClear(state_, values);
    return;
  }
  Count([](DeviceStats& s) { ++s.clears; });
  ++submissions_;
  SubmitClear(values);
}

// Packs the separate arrays into scratch_ and draws that. Missing UVs become zero and missing
// colours white; an array of the wrong length skips the whole mesh.
void Device::DrawMesh(const MeshView& mesh, const Material& material, const Mat4& model) {
  bool uvsOk = mesh.uvs.empty() || mesh.uvs.size() == mesh.positions.size();
  bool colorsOk = mesh.colors.empty() || mesh.colors.size() == mesh.positions.size();
  if (!uvsOk || !colorsOk) {
    ErrorOnce("Mesh not drawn: its UV or colour array does not match its " +
              std::to_string(mesh.positions.size()) + " positions (material " + material.ShaderName() + ")");
    Count([](DeviceStats& s) { ++s.skippedDraws; });
    return;
  }
  scratch_.resize(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    scratch_[i].position = mesh.positions[i];
    scratch_[i].uv = mesh.uvs.empty() ? Vec2{} : mesh.uvs[i];
    scratch_[i].color = mesh.colors.empty() ? Color::White() : mesh.colors[i];
  }
  DrawVertices(scratch_, mesh.indices, material, model, mesh.topology);
}

void Device::DrawVertices(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                          const Material& material, const Mat4& model, Topology topology) {
  Draw(vertices, indices, material, model, topology, std::nullopt);
}

// The way all draws take. The order matters: shader and indices are checked, the tint is folded
// in, draws without effect are dropped, and only then is the target noted as changed and the draw
// recorded or submitted. `pass` has a value for full-screen passes that say how far they sample.
void Device::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                  const Material& material, const Mat4& model, Topology topology,
                  std::optional<SampleReach> pass, const AddedColours* added) {
  auto it = shaders_.find(material.ShaderName());
  if (it == shaders_.end()) {
    // Drawn in plain magenta, so a missing shader shows on screen instead of vanishing.
    auto placeholder = shaders_.find("Unlit/Color");
    ErrorOnce("Shader not found: " + material.ShaderName() + " (drawn in magenta instead)");
    // Ends the recursion below: without this, a missing Unlit/Color would be replaced by itself
    // for ever.
    if (placeholder == shaders_.end() || material.ShaderName() == "Unlit/Color") {
      Count([](DeviceStats& s) { ++s.skippedDraws; });
      return;
    }
    Material magenta("Unlit/Color");
    magenta.SetColor("_Color", Color{1, 0, 1, 1});
    Draw(vertices, indices, magenta, model, topology, pass, added);
    return;
  }
  if (vertices.empty()) {
    Count([](DeviceStats& s) { ++s.skippedDraws; });
    return;
  }
  // Indices must be below the vertex count, so with 4 vertices an index of 4 is refused. One bad
  // index drops the whole draw, as the back end would read outside the vertices.
  for (std::uint32_t index : indices)
    if (index >= vertices.size()) {
      ErrorOnce("Mesh not drawn: index " + std::to_string(index) + " past its " +
                std::to_string(vertices.size()) + " vertices (shader " + material.ShaderName() + ")");
      Count([](DeviceStats& s) { ++s.skippedDraws; });
      return;
    }
  // Sprites/Default leaves the tint to the vertex colours: meshes, lines and images drawn
  // straight through the device get it folded here, as batched sprites do in SpriteBatch.
  if (std::optional<Color> tint = SpriteTint(material)) {
    // A vector of its own, not scratch_: `vertices` may be a view of scratch_, and the caller's
    // data must stay untouched.
    std::vector<Vertex> tinted(vertices.begin(), vertices.end());
    for (Vertex& v : tinted) v.color = v.color * *tint;
    // WithoutTint must leave nothing for SpriteTint to find, or the colour would be multiplied in
    // again and the recursion would not end.
    Draw(tinted, indices, WithoutTint(material), model, topology, pass, added);
    return;
  }
  RenderState state = ResolveState(material);
  // Judged after the folding, so a tint of alpha 0 shows up here as vertices of alpha 0.
  if (LeavesNoTrace(vertices, material, it->first, state)) {
    Count([](DeviceStats& s) { ++s.invisibleDraws; });
    return;
  }
  if (additiveOnly_) {
    // Left out without being counted, noted or recorded: while only additive draws are kept, the
    // others do not exist for this target.
    if (state.blend != BlendMode::Additive) return;
    IntRect clip = state_.scissor ? IntRect::Intersect(*state_.scissor, state_.viewport) : state_.viewport;
    // Triangles mark just the tiles they reach, less those known to be too faint; for other
    // topologies the whole clip rectangle is marked, which is more than needed but misses nothing.
    if (topology == Topology::Triangles)
      additiveOnly_->MarkTriangles(vertices, indices, state_.viewProjection * model, state_.viewport, clip,
                                   AdditiveLightScale(it->first, material, it->second.source));
    else
      additiveOnly_->Mark(clip);
  }
  // Placed after the early returns: a draw that was dropped must not change the texture's version,
  // or passes sampling it would be redone for nothing.
  NoteDrawnInto(state_.target.get());
  if (state_.target && !state_.target->HasDepthStencil() &&
      (state.stencil.mode != StencilMode::Off || state.depthTest || state.depthWrite))
    wantedDepthStencil_.insert(state_.target->Id());
  // Statistics are left to the replay, which comes back through here with recording off; counting
  // now would count the draw twice.
  if (Recording()) {
    recorder_->RecordDraw(state_, vertices, indices, material, state, model, topology, pass, added);
    return;
  }
  int vertexCount = static_cast<int>(vertices.size()), indexCount = static_cast<int>(indices.size());
  IntRect clip = state_.scissor ? IntRect::Intersect(*state_.scissor, state_.viewport) : state_.viewport;
  // Measured only on request, as it goes through the geometry of each draw.
  double pixels = measureFill_ ? CoveredPixels(vertices, indices, state_.viewProjection * model,
                                               state_.viewport, clip, topology)
                               : 0;
  Count([&](DeviceStats& s) {
    ++s.drawCalls;
    s.vertices += vertexCount;
    s.indices += indexCount;
    s.shadedPixels += pixels;
  });
  ++submissions_;
  SubmitDraw(
      {vertices, indices, topology, material, it->first, it->second.source, it->second.slot, state, model});
}

// With Mat4{} for both matrices the corners at -1 and 1 fall on the viewport's edges. The camera's
// view-projection is put back for the draws that follow.
void Device::DrawFullscreen(const Material& material, std::optional<SampleReach> reach) {
  static constexpr Vertex kQuad[4] = {{{-1, -1, 0}, {0, 0}, Color::White()},
                                      {{1, -1, 0}, {1, 0}, Color::White()},
                                      {{1, 1, 0}, {1, 1}, Color::White()},
                                      {{-1, 1, 0}, {0, 1}, Color::White()}};
  static constexpr std::uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
  Mat4 viewProjection = state_.viewProjection;
  state_.viewProjection = Mat4{};
  Draw(kQuad, kIndices, material, Mat4{}, Topology::Triangles, reach);
  state_.viewProjection = viewProjection;
}

void Device::DrawFullscreen(const Material& material, SampleReach reach, std::span<const IntRect> parts) {
  DrawParts(material, reach, parts, nullptr);
}

namespace {
// The marked tiles of a grid over a texture's texels as the pixels of `view` they show in,
// with the texture stretched over the viewport.
std::vector<IntRect> PixelsOfTiles(const TileCoverage& tiles, IntRect view) {
  std::vector<IntRect> parts = tiles.Rects();
  for (IntRect& r : parts) {
    // With 400 texels across a view of 800 pixels, a tile 2 texels wide at texel 10 covers at
    // least pixels 20 to 23.
    r = IntRect::Covering(r, tiles.Width(), tiles.Height(), view.width, view.height);
    // Covering counts from the viewport's corner, while DrawParts expects pixels of the target.
    r.x += view.x;
    r.y += view.y;
  }
  return parts;
}

// `parts` cut to the rectangles of `within`, when there are any.
std::vector<IntRect> Within(std::vector<IntRect> parts, std::span<const IntRect> within) {
  // An empty `within` means no limit, not that nothing is left.
  if (within.empty()) return parts;
  std::vector<IntRect> cut;
  // The rectangles of `within` should not overlap: a pixel in two of them would be in two parts,
  // and an additive pass would brighten it twice.
  for (const IntRect& p : parts)
    for (const IntRect& w : within)
      if (IntRect r = IntRect::Intersect(p, w); !r.Empty()) cut.push_back(r);
  return cut;
}
}  // namespace

void Device::DrawFullscreenAdding(const Material& material, const std::shared_ptr<RenderTarget>& source,
                                  SampleReach reach, const TileCoverage& tiles, std::span<const IntRect> within) {
  if (!source || state_.viewport.Empty()) return;
  // While recording, the draws into the source are only held, so its pixels cannot be looked at
  // yet.
  if (Recording()) {
    // Drawn over all the marked tiles as far as the frame's prints go; cut when carried out.
    AddedColours added{source, tiles};
    DrawParts(material, reach, PixelsOfTiles(tiles, state_.viewport), &added);
    return;
  }
  // Falls back to all the marked tiles when there are no pixels to read, or when the grid was laid
  // over another size than the source's and the two coverages could not be matched tile by tile.
  if (!DrawsPixels() || tiles.Width() != source->Width() || tiles.Height() != source->Height()) {
    DrawParts(material, reach, Within(PixelsOfTiles(tiles, state_.viewport), within), nullptr);
    return;
  }
  Count([](DeviceStats& s) { ++s.readBacks; });
  TileCoverage cut = TilesReadingColour(SubmitReadPixels(source.get()), tiles.Tile(), reach);
  // Keeps the tiles both marked by the draws and able to read some colour; the same tile side in
  // both grids makes them comparable.
  cut.KeepCommon(tiles);
  DrawParts(material, reach, Within(PixelsOfTiles(cut, state_.viewport), within), nullptr);
}

// Draws the parts as quads in one draw call, each showing the piece of the picture it would show
// if the pass filled the viewport.
void Device::DrawParts(const Material& material, SampleReach reach, std::span<const IntRect> parts,
                       const AddedColours* added) {
  const IntRect& view = state_.viewport;
  // Also guards the divisions by the view's width and height below.
  if (view.Empty()) return;
  scratch_.clear();
  scratchIndices_.clear();
  for (const IntRect& part : parts) {
    IntRect r = IntRect::Intersect(part, view);
    if (r.Empty()) continue;
    auto first = static_cast<std::uint32_t>(scratch_.size());
    for (auto [px, py] : {std::pair{r.x, r.y}, std::pair{r.x + r.width, r.y},
                          std::pair{r.x + r.width, r.y + r.height}, std::pair{r.x, r.y + r.height}}) {
      // In a view 800 wide at x 0, a corner at pixel 200 gets u = 0.25 and position 0.25 x 2 - 1 =
      // -0.5.
      Vec2 uv{static_cast<float>(px - view.x) / view.width, static_cast<float>(py - view.y) / view.height};
      scratch_.push_back({{uv.x * 2 - 1, uv.y * 2 - 1, 0}, uv, Color::White()});
    }
    // Indices are relative to the quad's first vertex: the third quad kept starts at 8 and gets 8,
    // 9, 10, 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) scratchIndices_.push_back(first + i);
  }
  if (scratch_.empty()) return;
  Mat4 viewProjection = state_.viewProjection;
  state_.viewProjection = Mat4{};
  Draw(scratch_, scratchIndices_, material, Mat4{}, Topology::Triangles, reach, added);
  state_.viewProjection = viewProjection;
}

void Device::Blit(const RenderTarget* source, RenderTarget* destination, TextureFilter filter) {
  if (source && source == destination) return;
  // Blits take targets by plain pointer, which a held-back frame could outlive.
  if (Recording()) CarryOutInterrupted();
  // Done after the carry-out, so the blit counts as drawn outside a frame and what was remembered
  // of the destination, or of the window, is dropped.
  NoteDrawnInto(destination);
  Count([](DeviceStats& s) { ++s.blits; });
  ++submissions_;
  SubmitBlit(source, destination, filter);
}

// Ends a recording in progress, so that the pixels include what was drawn so far; the rest of that
// frame is then submitted directly.
Image Device::ReadPixels(const RenderTarget* target) {
  if (Recording()) CarryOutInterrupted();
  Count([](DeviceStats& s) { ++s.readBacks; });
  return SubmitReadPixels(target);
}

}  // namespace engine::gpu
