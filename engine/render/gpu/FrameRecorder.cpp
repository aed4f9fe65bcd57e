#include "engine/render/gpu/FrameRecorder.h"

#include <cstring>

namespace engine::gpu {

namespace {
constexpr std::uint64_t kOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;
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
  std::uint64_t h = hash_;
  for (; size >= 8; size -= 8, p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kPrime;
    h ^= h >> 29;
  }
  for (; size > 0; --size, ++p) h = (h ^ *p) * kPrime;
  hash_ = h;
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
  MixValue(Kind::Clear);
  MixState(state);
  MixValue(values.color.has_value());
  if (values.color) MixValue(*values.color);
  MixValue(values.depth);
  MixValue(values.stencil.has_value());
  if (values.stencil) MixValue(*values.stencil);
  Command& c = Add(Kind::Clear, state);
  c.clear = values;
}

void FrameRecorder::RecordDraw(const FrameState& state, std::span<const Vertex> vertices,
                               std::span<const std::uint32_t> indices, const Material& material,
                               const RenderState& resolved, const Mat4& model, Topology topology) {
  MixValue(Kind::Draw);
  MixState(state);
  Mix(vertices.data(), vertices.size_bytes());
  MixValue(indices.size());
  Mix(indices.data(), indices.size_bytes());
  MixMaterial(material, resolved);
  MixValue(model);
  MixValue(topology);
  Command& c = Add(Kind::Draw, state);
  c.firstVertex = vertices_.size();
  c.vertexCount = vertices.size();
  c.firstIndex = indices_.size();
  c.indexCount = indices.size();
  c.material = material;
  c.model = model;
  c.topology = topology;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void FrameRecorder::RecordBlit(const FrameState& state, const RenderTarget* source, RenderTarget* destination,
                               TextureFilter filter) {
  MixValue(Kind::Blit);
  MixState(state);
  MixValue(source ? source->Id() : std::uint64_t{0});
  MixValue(destination ? destination->Id() : std::uint64_t{0});
  MixValue(filter);
  Command& c = Add(Kind::Blit, state);
  c.source = source;
  c.destination = destination;
  c.filter = filter;
}

void FrameRecorder::Replay(Device& device) {
  active_ = false;
  FrameState after = device.SaveState();
  for (const Command& c : commands_) {
    device.RestoreState(c.state);
    switch (c.kind) {
      case Kind::Clear:
        device.Clear(c.clear);
        break;
      case Kind::Draw:
        device.DrawVertices(std::span<const Vertex>(vertices_).subspan(c.firstVertex, c.vertexCount),
                            std::span<const std::uint32_t>(indices_).subspan(c.firstIndex, c.indexCount),
                            c.material, c.model, c.topology);
        break;
      case Kind::Blit:
        device.Blit(c.source, c.destination, c.filter);
        break;
    }
  }
  device.RestoreState(std::move(after));
  Discard();
}

}  // namespace engine::gpu
