#pragma once
// Holds back a frame's clears and draws and fingerprints them, so a device can tell
// a frame that matches the last one it showed and leave the window as it is. A fingerprint
// covers every input a command's pixels depend on: the frame state, vertices, indices,
// shader, material values, render state and the contents version of every texture read.
//
// Each command into the window also gets a print of its own and the box of pixels it can
// touch. Two frames whose window commands agree at the start and at the end differ only
// inside the boxes of the commands in between: everywhere else the same commands, in the
// same order, wrote the same pixels. A window that keeps its pixels from one frame to the
// next then needs only that region redrawn.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gpu/Device.h"

namespace engine::gpu {

// A command into the window, as the next frame is compared with it.
struct WindowCommandPrint {
  std::uint64_t print = 0;
  IntRect bounds;  // pixels of the window it can change (conservative)
  constexpr bool operator==(const WindowCommandPrint&) const = default;
};

// The smallest rectangle of the window outside which frames `before` and `after` show the
// same pixels; empty when they are the same, the whole window when nothing matches.
IntRect ChangedRegion(const std::vector<WindowCommandPrint>& before,
                      const std::vector<WindowCommandPrint>& after);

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
  // The commands into the window so far, in order, for a frame of this size (their boxes are
  // kept for a Replay with a window clip).
  std::vector<WindowCommandPrint> WindowPrints(int frameWidth, int frameHeight);
  // Carries out what was recorded on `device` (which must not be recording) and forgets it.
  // On the way it leaves out draws that a later opaque picture covers whole, and draws opaque
  // pictures without blending: the same pixels, fewer of them shaded or read back.
  // With `windowClip` (after WindowPrints), commands into the window touch only that
  // rectangle (those outside it are left out); commands into render targets are carried out whole.
  void Replay(Device& device, int frameWidth, int frameHeight, std::optional<IntRect> windowClip = std::nullopt);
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
    std::uint64_t print = 0;  // this command's inputs alone
    IntRect bounds;           // window pixels it can touch, once WindowPrints has run
  };

  Command& Add(Kind kind, const FrameState& state);
  void StartCommand();
  void EndCommand(Command& c);
  IntRect Bounds(const Command& c, int frameWidth, int frameHeight) const;
  void ReplayDraw(Device& device, const Command& c);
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
  std::uint64_t hash_ = 0;     // the frame's fingerprint: its commands' prints in order
  std::uint64_t command_ = 0;  // the print of the command being recorded
  std::vector<Command> commands_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> partIndices_;  // scratch for the parts of a cut batch
};

}  // namespace engine::gpu
