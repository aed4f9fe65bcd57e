#pragma once
// Holds back a frame's clears and draws and fingerprints them, so a device can tell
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
                  std::span<const std::uint32_t> indices, const Material& material,
                  const RenderState& resolved, const Mat4& model, Topology topology);

  std::uint64_t Fingerprint() const { return hash_; }
  // Carries out what was recorded on `device` (which must not be recording) and forgets it.
  // On the way it leaves out draws that a later opaque picture covers whole, and draws opaque
  // pictures without blending: the same pixels, fewer of them shaded or read back.
  void Replay(Device& device, int frameWidth, int frameHeight);
  void Discard();

 private:
  enum class Kind { Clear, Draw };
  struct Command {
    Kind kind = Kind::Clear;
    FrameState state;
    ClearValues clear;
    std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    Material material;
    RenderState resolved;
    bool solid = false;   // opaque at every pixel it covers
    bool hidden = false;  // covered whole by a later solid draw
    Mat4 model;
    Topology topology = Topology::Triangles;
  };

  Command& Add(Kind kind, const FrameState& state);
  void Optimise(int frameWidth, int frameHeight);
  bool CoversTarget(const Command& c, int frameWidth, int frameHeight) const;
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
