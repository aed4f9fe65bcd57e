// The interface at a size no screen of the app reaches: 500 widgets in one canvas,
// laid out and drawn in a frame, and one pointer routed through 500 candidates.
#include <benchmark/benchmark.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {
// Both benchmarks build one of these before their timed loop, so setup stays out of the
// measurement. The pointers are plain shortcuts to objects the constructor makes; the struct never
// deletes them.
struct UiScene {
  World world;
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* column = nullptr;

  UiScene() {
    platform::Services::Display().SetSize(1080, 1920);
    auto& render = world.GetSystem<RenderSystem>();
    render.SetDevice(gpu::CreateDevice({.backend = gpu::Backend::Null, .width = 1080, .height = 1920}));
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* root = GameObject::Create("Canvas", nullptr, true);
    canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    auto* col = GameObject::Create("Column", &root->transform(), true);
    column = static_cast<RectTransform*>(&col->transform());
    column->Stretch();
    col->AddComponent<VerticalLayoutGroup>();
    // 250 rows of a button (image) with a label: 500 widgets, every one a ray-cast candidate.
    for (int i = 0; i < 250; ++i) {
      auto* row = GameObject::Create("Row", column, true);
      // 250 rows of 7 units add up to 1750, which fits the 1920 of the display height before any
      // spacing or scaling.
      static_cast<RectTransform&>(row->transform()).SetSizeDelta({1000, 7});
      row->AddComponent<Image>()->SetColor({0.5f, 0.6f, 1, 1});
      row->AddComponent<Button>();
      auto* label = GameObject::Create("Label", &row->transform(), true);
      auto* t = label->AddComponent<Text>();
      t->SetText("Row " + std::to_string(i));
      t->SetFontSize(6);
    }
    // One frame runs here so that first-frame work is done before a benchmark starts its loop.
    world.Tick(1.0f / 60);
  }
  // The constructor resized a display service that outlives this struct, so the services are reset
  // for the next scene. This body runs before the members are destroyed, so the world is still
  // alive during the reset.
  ~UiScene() { platform::Services::Reset(); }
};

void BM_Canvas500WidgetsLayoutAndDraw(benchmark::State& state) {
  UiScene s;
  for (auto _ : state) {
    // Nothing in the scene changes between iterations, so the layout is forced to have work to
    // time in each one.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*s.column);
    s.world.GetSystem<RenderSystem>().RenderFrame();
  }
  state.SetLabel("layout + draw of 500 widgets, null device");
}
BENCHMARK(BM_Canvas500WidgetsLayoutAndDraw)->Unit(benchmark::kMicrosecond);

void BM_PointerThrough500Candidates(benchmark::State& state) {
  UiScene s;
  PointerEventData data;
  // The middle of the 1080 x 1920 display.
  data.position = {540, 960};
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    // Emptied each round so hits cannot pile up across iterations; clear() keeps the vector's
    // capacity for reuse.
    hits.clear();
    s.events->RaycastAll(data, hits);
    // Keeps the compiler from dropping the result as unused.
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetLabel("one ray cast through 500 candidate graphics");
}
BENCHMARK(BM_PointerThrough500Candidates)->Unit(benchmark::kMicrosecond);
}  // namespace
