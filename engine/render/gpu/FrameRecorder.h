#pragma once
// Holds back a frame's clears, draws and blits and fingerprints them, so a device can tell
// a frame that matches the last one it showed and leave the window as it is. A fingerprint
// covers every input a command's pixels depend on: the frame state, vertices, indices,
// shader, material values, render state and the contents version of every texture read.
#include <cstdint>
#include <vector>

#include "engine/render/gpu/Device.h"

namespace engine::gpu {

class FrameRecorder {
 public:
  void Begin();
  bool active() const { return active_; }
  void Stop() { active_ = false; }

  void RecordClear(const FrameState& state, const ClearValues& values);
  void RecordDraw(const FrameState& state, std::span<const Vertex> vertices,
                  std::span<const std::uint32_t> indices, const Material& material, const RenderState& resolved,
                  const Mat4& model, Topology topology);
  void RecordBlit(const FrameState& state, const RenderTarget* source, RenderTarget* destination,
                  TextureFilter filter);

  std::uint64_t Fingerprint() const { return hash_; }
  // Carries out what was recorded on `device` (which must not be recording) and forgets it.
  void Replay(Device& device);
  void Discard();

 private:
  enum class Kind { Clear, Draw, Blit };
  struct Command {
    Kind kind = Kind::Clear;
    FrameState state;
    ClearValues clear;
    std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    Material material;
    Mat4 model;
    Topology topology = Topology::Triangles;
    const RenderTarget* source = nullptr;
    RenderTarget* destination = nullptr;
    TextureFilter filter = TextureFilter::Point;
  };

  Command& Add(Kind kind, const FrameState& state);
  void Mix(const void* bytes, std::size_t size);
  template <typename T>
  void MixValue(const T& value) {
    Mix(&value, sizeof value);
  }
  void MixState(const FrameState& state);
  void MixMaterial(const Material& material, const RenderState& resolved);

  bool active_ = false;
  std::uint64_t hash_ = 0;
  std::vector<Command> commands_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine::gpu
