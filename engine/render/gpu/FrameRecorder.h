#pragma once
// Holds back a frame's clears and draws and fingerprints them, so a device can tell
// a frame that matches the last one it showed and leave the window as it is. A fingerprint
// covers every input a command's pixels depend on: the frame state, vertices, indices,
// shader, material values, render state and the contents version of every texture read.
//
// Each command also gets a print of its own and the box of pixels it can touch. Two frames
// whose commands into one target agree at the start and at the end differ only inside the
// boxes of the commands in between: everywhere else the same commands, in the same order,
// wrote the same pixels. A target that keeps its pixels from one frame to the next then needs
// only that region redrawn: render targets always do, the window when the device says so.
// Inside the region the window also keeps what an unchanged opaque picture covers where
// nothing drawn after it changed: there the same commands write the same pixels over
// whatever lay under them (CompareFrames); the device cuts the region round those rectangles.
//
// A render target that a frame rebuilds (its first command overwrites all of it) holds pixels
// that follow from the frame's own commands. What reads it later in the frame therefore
// prints its identity and not its contents version, and learns instead where it changed:
// a full-screen pass of known reach (Device::DrawFullscreen) changes only where its
// pixels read changed texels, anything else wherever it can draw. So a chain of passes
// (a bloom) is redone only around what moved, and not at all when nothing did.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/OpaqueCore.h"
#include "engine/render/gpu/TileCoverage.h"

namespace engine::gpu {

// A pass adding the colours of a render target over some of its tiles, which leaves out
// where those are black once the target is drawn (Device::DrawFullscreenAdding).
struct AddedColours {
  std::shared_ptr<RenderTarget> source;
  TileCoverage tiles;  // over the texels of `source`
};

// The vertices and indices of a recorded frame, kept while the prints of its commands are.
struct FrameGeometry {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// A draw's triangles, so that two draws alike in all else can be compared triangle by
// triangle: a draw is its triangles drawn in order, so where two such draws differ is where
// their differing triangles lie (a line that grows at one end changes only there).
struct DrawShape {
  std::shared_ptr<const FrameGeometry> geometry;
  std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  bool ignoreUv = false;   // every texture it samples is one texel: UVs do not matter
  Mat4 mvp;                // to the target's clip space
  IntRect viewport, clip;  // clip: the target's pixels it may touch (scissor and viewport)
};

// A command into a target (or the window), as the next frame's commands are compared with it.
struct CommandPrint {
  std::uint64_t print = 0;
  IntRect bounds;  // pixels of its target it can change (conservative)
  // Pixels it changes although its print is the same: where the rebuilt targets it reads
  // changed since the last frame, as far as its reads reach (empty when none did).
  IntRect damage;
  // A draw of triangles: the print of everything but its vertices and indices, and those.
  std::uint64_t setup = 0;
  std::shared_ptr<const DrawShape> shape;
  // A pass over tiles (Device::DrawFullscreenAdding): the rectangles it draws over, outside
  // which it changes nothing however its tiles or what it adds change (kept for the window's).
  std::vector<IntRect> tiles;
  // Whether two commands are the same command with the same inputs (damage aside).
  bool operator==(const CommandPrint& o) const { return print == o.print && bounds == o.bounds; }
};

// How frame `after` differs from frame `before` in a target that keeps its pixels.
struct FrameChanges {
  // The smallest rectangle outside which the two frames leave the same pixels; empty when
  // they are the same, the whole target when nothing matches.
  IntRect changed;
  // Rectangles inside `changed` where the frames leave the same pixels after all: where a
  // command the same in both writes an opaque colour and no command after it changes
  // anything there. What lay there before that command cannot show, and it and the commands
  // after it write what they wrote before. They may overlap.
  std::vector<IntRect> unchanged;
};
// The rectangles of its target the command at an index of `after` writes an opaque colour
// over, whatever lay there: what was drawn before it does not show there.
using OpaqueOf = std::function<std::vector<IntRect>(std::size_t)>;
// `unchanged` is worked out only with `opaqueOf`, which is asked only about commands that are
// the same in both frames and reach the changed region.
FrameChanges CompareFrames(const std::vector<CommandPrint>& before, const std::vector<CommandPrint>& after,
                           const OpaqueOf* opaqueOf = nullptr);
// What a rectangle the window keeps must spare to be left out of the redraw, for each draw
// more that cutting the redrawn region round it takes (each part carries out every command
// that reaches it once more): a hundredth of the window's pixels.
long long MinKeptPixels(int width, int height);
// CompareFrames(before, after).changed.
IntRect ChangedRegion(const std::vector<CommandPrint>& before, const std::vector<CommandPrint>& after);

// What a device remembers of each render target the last carried-out frame drew, by id:
// its commands' prints, which the next frame's commands into it are compared with.
struct TargetPrints {
  std::weak_ptr<RenderTarget> target;  // so that targets which are gone are forgotten
  std::vector<CommandPrint> prints;
};
struct TargetMemory {
  std::unordered_map<std::uint64_t, TargetPrints> targets;
};

// The pixels of a full-screen pass over `viewport` that a change to a rectangle of texels of
// a texture it reads (width x height texels) can alter, when the pass samples up to `reach`
// texels from the point under each pixel; within the viewport.
IntRect ReachOf(IntRect texels, int width, int height, SampleReach reach, IntRect viewport);

class FrameRecorder {
 public:
  void Begin();
  bool active() const { return active_; }
  void Stop() { active_ = false; }

  void RecordClear(const FrameState& state, const ClearValues& values);
  // `pass`: a full-screen pass (Device::DrawFullscreen) that reads this far around its texel.
  void RecordDraw(const FrameState& state, std::span<const Vertex> vertices,
                  std::span<const std::uint32_t> indices, const Material& material,
                  const RenderState& resolved, const Mat4& model, Topology topology,
                  std::optional<SampleReach> pass = std::nullopt, const AddedColours* added = nullptr);

  std::uint64_t Fingerprint() const { return hash_; }
  // Works out what the frame must redraw of each render target it draws into: the region
  // where its commands differ from those `memory` holds, and where the rebuilt targets they
  // read changed (the whole target when it is not rebuilt or not remembered). Replay then
  // touches only those regions. `memory` is brought up to this frame; the window's commands
  // are returned, in order, for the device to compare with its own memory.
  // With `keptWindow` the window's prints of passes over tiles say which tiles those are.
  std::vector<CommandPrint> PlanTargets(int frameWidth, int frameHeight, TargetMemory& memory,
                                        bool keptWindow = false);
  // The render targets the frame draws into, by id, with the region PlanTargets left to
  // redraw of each.
  std::vector<std::pair<std::uint64_t, IntRect>> PlannedRegions() const;
  // What the window command at `index` (in the order PlanTargets returned them) writes
  // opaque, as CompareFrames asks: rectangles of a hundredth of the window or more.
  std::vector<IntRect> WindowOpaqueRects(std::size_t index, int frameWidth, int frameHeight);
  // Carries out what was recorded on `device` (which must not be recording) and forgets it.
  // On the way it leaves out draws that a later opaque picture covers whole, and draws opaque
  // pictures without blending: the same pixels, fewer of them shaded or read back.
  // With `windowParts` (after PlanTargets: rectangles that do not overlap), commands into the
  // window touch only those, each carried out once for every part it reaches (those outside
  // all of them are left out); commands into render targets touch only their planned
  // regions (all of them without PlanTargets).
  void Replay(Device& device, int frameWidth, int frameHeight,
              std::optional<std::vector<IntRect>> windowParts = std::nullopt);
  void Discard();
  // Gives back what a screen's largest frames grew (the commands, the vertices and indices
  // of this frame and the spare one): a new screen's frames grow them again to its own size.
  // Ignored while recording.
  void ReleaseCapacity();
  // Bytes held by those buffers, used or not.
  std::size_t CapacityBytes() const;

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
    std::uint64_t print = 0;                    // this command's inputs alone
    std::uint64_t setup = 0;                    // the same without its vertices and indices
    IntRect bounds;                             // pixels of its target it can touch, once PlanTargets has run
    std::optional<SampleReach> pass;            // a full-screen pass, and how far it reads
    std::shared_ptr<const AddedColours> added;  // a pass that is cut where what it adds is black
    std::size_t firstRead = 0, readCount = 0;   // its reads of rebuilt targets, in reads_
    // With `cut`, the only pixels of its target it can show in: round the later opaque
    // pictures over it (Optimise; OpaqueCover.h). Drawn once a rectangle, in its scissor.
    bool cut = false;
    std::vector<IntRect> shown;
    std::vector<SplitPart> split;  // a sprite batch cut round its pictures' opaque cores
    bool splitTried = false;       // whether `split` was worked out
  };
  // A render target drawn into during the recording.
  struct Drawn {
    std::uint64_t target = 0, texture = 0;
    int width = 0, height = 0;
    bool rebuilt = false;  // its first command this frame overwrote all of it
    bool read = false;     // a later command sampled it as rebuilt
    std::shared_ptr<RenderTarget> keep;
    std::vector<CommandPrint> prints;  // by PlanTargets
    std::optional<IntRect> region;     // by PlanTargets
  };
  // A read of a rebuilt target's texture by a later command.
  struct Read {
    std::size_t drawn;  // index in drawn_
  };

  Command& Add(Kind kind, const FrameState& state);
  void StartCommand();
  void EndCommand(Command& c);
  IntRect Bounds(const Command& c, int frameWidth, int frameHeight) const;
  IntRect VerticesBox(const Command& c, std::size_t first, std::size_t count, IntRect clip) const;
  std::vector<IntRect> QuadBoxes(const Command& c, int frameWidth, int frameHeight) const;
  Drawn* FindDrawn(std::uint64_t targetId);
  void NoteTarget(const FrameState& state, bool overwritesAll);
  bool Overwrites(const FrameState& state, const ClearValues& values) const;
  IntRect RegionOf(Drawn& d, const TargetMemory& memory);
  void ReplayDraw(Device& device, const Command& c, std::span<const IntRect> windowParts = {});
  void Carry(Device& device, const Command& c, FrameState state, std::span<const IntRect> windowParts = {});
  void SplitRoundCores(Command& c);
  std::optional<IntRect> ReplayClip(const Command& c, std::optional<IntRect> windowClip);
  void Optimise(int frameWidth, int frameHeight, std::optional<IntRect> windowClip);
  void CutRoundOpaque(int frameWidth, int frameHeight, std::optional<IntRect> windowClip);
  std::vector<IntRect> OpaqueRects(const Command& c, int frameWidth, int frameHeight) const;
  bool CoversTarget(const Command& c, int frameWidth, int frameHeight) const;
  void Mix(const void* bytes, std::size_t size);
  std::shared_ptr<const DrawShape> ShapeOf(const Command& c, int width, int height) const;
  template <typename T>
  void MixValue(const T& value) {
    Mix(&value, sizeof value);
  }
  void MixState(const FrameState& state);
  void MixMaterial(const Material& material, const RenderState& resolved, std::uint64_t drawingInto);

  bool active_ = false;
  std::uint64_t hash_ = 0;     // the frame's fingerprint: its commands' prints in order
  std::uint64_t command_ = 0;  // the print of the command being recorded
  std::vector<Command> commands_;
  // The frame's vertices and indices; shared with the prints a device keeps of the frame.
  std::shared_ptr<FrameGeometry> geometry_ = std::make_shared<FrameGeometry>();
  std::shared_ptr<FrameGeometry> spare_;    // the last frame's, whose buffers the next one reuses
  std::vector<std::uint32_t> partIndices_;  // scratch for the parts of a cut batch
  std::vector<Drawn> drawn_;                // render targets, in the order first drawn into
  std::vector<std::size_t> windowCommands_; // the commands into the window, by PlanTargets
  std::vector<Read> reads_;
  bool tangled_ = false;  // a rebuilt target was drawn into after being read: all of it redrawn
};

}  // namespace engine::gpu
