// The painting engine's costs on a 1024 x 1024 paint layer: a 100-stamp stroke of each
// brush type (GL: submitted and rasterised on whatever GPU is there, llvmpipe in CI;
// null: our own CPU work alone), taking one stroke back and forth, and the memory a full
// history holds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/games/painting/BrushController.h"
#include "app/games/painting/HistoryController.h"
#include "app/games/painting/InputController.h"
#include "app/games/painting/Paintable.h"
#include "app/games/painting/RenderingController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/Device.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;
using namespace PaintingGame;

// Sets up a small painting scene by hand and calls its controllers directly, without stepping
// frames. Easel makes the device, cameras and linked controllers, and QueueStroke feeds pointer
// input that leaves stamps waiting in the input controller. The brush runs time the drawing of
// that queue, the undo runs draw one stroke and then go back and forth over it, and the history
// run queues strokes without drawing them. A failed setup leaves the device null, so each run
// checks it before using the rest.
constexpr int kLayer = 1024;
constexpr int kStamps = 100;

struct Easel {
  testing::TestWorld tw;
  // Not owned here: the shared_ptr goes to the render system of tw, and this pointer is good only
  // while something there keeps the device alive.
  gpu::Device* device = nullptr;
  InputController* input = nullptr;
  RenderingController* rendering = nullptr;
  BrushController* brush = nullptr;
  HistoryController* history = nullptr;
  Paintable* part = nullptr;

  explicit Easel(gpu::Backend backend) {
    gpu::DeviceOptions options;
    options.backend = backend;
    options.width = 540;
    options.height = 960;
    options.hidden = true;
    options.vsync = false;
    if (!std::getenv("SDL_VIDEODRIVER")) options.headless = true;
    std::shared_ptr<gpu::Device> made = gpu::CreateDevice(options);
    if (!made) return;
    device = made.get();
    tw.world().GetSystem<RenderSystem>().SetDevice(made);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 7.68f;
    GameObject* renderGo = GameObject::Create("RenderCamera");
    auto* cam = renderGo->AddComponent<Camera>();
    cam->orthographicSize = 1;
    cam->SetEnabled(false);
    input = renderGo->AddComponent<InputController>();
    rendering = renderGo->AddComponent<RenderingController>();
    GameObject* brushGo = GameObject::Create("Brush");
    brush = brushGo->AddComponent<BrushController>();
    history = brushGo->AddComponent<HistoryController>();
    rendering->inputController = input;
    rendering->brushController = brush;
    history->inputController = input;
    brush->SetBrushTexture(Tip(*device, 128));
    brush->SetPatternTexture(Tip(*device, 128));
    brush->SetBrushScale(1.6f);

    GameObject* go = GameObject::Create("Part");
    // 1024 texels at 1024 / 5.6 pixels per unit make the part 5.6 units wide, -2.8 to 2.8 about
    // its centred pivot, so a stroke starting at x = -2.5 begins on it.
    auto sprite = Sprite::Create(device->CreateTexture(gpu::Image(kLayer, kLayer, {255, 255, 255, 255})), {}, {0.5f, 0.5f},
                                 kLayer / 5.6f);
    go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    part = go->AddComponent<Paintable>();
  }

  static std::shared_ptr<Sprite> Tip(gpu::Device& device, int size) {
    return Sprite::Create(device.CreateTexture(gpu::Image(size, size, {255, 255, 255, 255})), {}, {0.5f, 0.5f}, 64);
  }

  // One press and a stroke across the part that queues exactly kStamps stamps.
  void QueueStroke() {
    Vec3 left = Camera::main()->WorldToScreenPoint({-2.5f, 0, 0});
    input->steps = 2;
    // The press gives the first stamp and the move the other 99: at 2 pixels a step it covers 2 x
    // 99 = 198 pixels.
    input->PointerDown({left.x, left.y}, ~0);
    input->PointerMove({left.x + input->steps * (kStamps - 1), left.y});
  }
};

void Stroke(benchmark::State& state, gpu::Backend backend, BrushType type) {
  Easel easel(backend);
  if (!easel.device) {
    state.SkipWithError("No device");
    return;
  }
  easel.brush->SetBrushType(type);
  easel.brush->SetMirrorPatternCount(6);
  for (auto _ : state) {
    // Queueing and clearing stay off the clock. The reset follows the press, so anything the press
    // recorded goes too and snapshots don't pile up over the iterations.
    state.PauseTiming();
    easel.QueueStroke();
    easel.history->ResetHistory();
    state.ResumeTiming();
    easel.rendering->DrawQueuedPoints();
    // Waiting inside the timed part makes a GL run count the rasterising, not the submission
    // alone.
    easel.device->Finish();
  }
  state.counters["stamps"] = kStamps;
}

void UndoRedo(benchmark::State& state, gpu::Backend backend) {
  Easel easel(backend);
  if (!easel.device) {
    state.SkipWithError("No device");
    return;
  }
  // One drawn stroke gives the history something to take back. Undo then Redo ends where it began,
  // so the iterations repeat the same work.
  easel.QueueStroke();
  easel.rendering->DrawQueuedPoints();
  for (auto _ : state) {
    easel.history->Undo();
    easel.history->Redo();
    easel.device->Finish();
  }
}

// Strokes past the bound, then what the history holds: one layer copy a snapshot.
void FullHistory(benchmark::State& state) {
  Easel easel(gpu::Backend::Null);
  if (!easel.device) {
    state.SkipWithError("No device");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < HistoryController::kMaxSnapshots + 10; ++i) {
      easel.QueueStroke();
      // Nothing draws these stamps, so the queue is emptied by hand; otherwise it would grow by
      // 100 a stroke.
      easel.input->Points().clear();
    }
  }
  double bytes = 0;
  for (const auto& d : easel.history->undoStack()) bytes += 4.0 * d.buffer->width() * d.buffer->height();
  state.counters["snapshots"] = static_cast<double>(easel.history->undoStack().size());
  state.counters["history_MiB_1024_layer"] = bytes / (1024 * 1024);
  // The app's parts are 640 x 640: a full history of one picture.
  state.counters["history_MiB_640_layer"] = HistoryController::kMaxSnapshots * 640.0 * 640 * 4 / (1024 * 1024);
}

// The argument must be a BrushType enumerator, as it is pasted into both names: Marker gives
// BM_Stroke_Marker_Gl and BM_Stroke_Marker_Null. GL runs go by wall time, because work on the GPU
// or in driver threads is missing from the calling thread's CPU time.
#define PAINT_BENCH(type)                                                                           \
  void BM_Stroke_##type##_Gl(benchmark::State& s) { Stroke(s, gpu::Backend::OpenGL, BrushType::type); } \
  void BM_Stroke_##type##_Null(benchmark::State& s) { Stroke(s, gpu::Backend::Null, BrushType::type); } \
  BENCHMARK(BM_Stroke_##type##_Gl)->Unit(benchmark::kMillisecond)->UseRealTime();                     \
  BENCHMARK(BM_Stroke_##type##_Null)->Unit(benchmark::kMicrosecond);

PAINT_BENCH(Stroke)
PAINT_BENCH(Marker)
PAINT_BENCH(Spray)
PAINT_BENCH(Pattern)
PAINT_BENCH(Fill)
PAINT_BENCH(Mirror)
PAINT_BENCH(Eraser)
PAINT_BENCH(Clear)

void BM_UndoRedo_Gl(benchmark::State& s) { UndoRedo(s, gpu::Backend::OpenGL); }
void BM_UndoRedo_Null(benchmark::State& s) { UndoRedo(s, gpu::Backend::Null); }
void BM_FullHistory(benchmark::State& s) { FullHistory(s); }
BENCHMARK(BM_UndoRedo_Gl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UndoRedo_Null)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullHistory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
