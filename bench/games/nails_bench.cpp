// The nail painter's hot path: stamps per second for each drawing mode at the three brush
// sizes, and one 1,000-texel stroke, beside a plain memset of the same bytes (the floor
// no stamp can beat).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/games/nails/Coloring.h"
#include "app/games/nails/Coloring_Mesh.h"
#include "app/games/nails/GamePlayHandler.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace {

// A painter and a canvas of w x h texels, ready to stamp (no device: uploads do nothing).
struct Bench {
  engine::testing::TestWorld tw;
  Coloring* painter = nullptr;
  Coloring_Mesh* nail = nullptr;

  Bench(int w, int h, int size) {
    nail = engine::GameObject::Create("Nail")->AddComponent<Coloring_Mesh>();
    nail->m_texWidth = w;
    nail->m_texHeight = h;
    nail->m_clearPixels.assign(static_cast<std::size_t>(4 * w * h), 200);
    nail->m_pixels = nail->m_clearPixels;
    painter = engine::GameObject::Create("Painter")->AddComponent<Coloring>();
    painter->m_BrushSize = size;
    painter->UpdateBrushSettings();
    painter->SetPaintColor({200, 40, 90, 255});
    painter->m_Alpha_Lerp_Val = 0.3f;
    engine::Texture2D pattern(32, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) pattern.SetPixel(x, y, engine::Color::FromBytes(x * 8, y * 8, 120, 255));
    painter->ReadCustomPatterns(pattern);
    Coloring::Active_Instance = nail;
  }
  ~Bench() { Coloring::Active_Instance = nullptr; }
};

// Texels a stamp of this size writes in the middle of a canvas.
long DiscTexels(int size) {
  long n = 0;
  for (int ty = -size; ty < size; ++ty)
    for (int tx = -size; tx < size; ++tx) n += tx * tx + ty * ty <= size * size;
  return n;
}

void BM_Stamp(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0)), size = static_cast<int>(state.range(1));
  Bench b(160, 200, size);
  GamePlayHandler::Drawing_Mode = mode;
  int i = 0;
  for (auto _ : state) {
    // Walk the stamp about the nail so it is not one cached spot.
    b.painter->Stamp({static_cast<float>(40 + (i * 7) % 80), static_cast<float>(40 + (i * 13) % 120)});
    ++i;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * DiscTexels(size) * 4);
  GamePlayHandler::Drawing_Mode = 0;
}
BENCHMARK(BM_Stamp)->ArgNames({"mode", "size"})->ArgsProduct({{0, 2, 3, 4}, {12, 18, 24}});

// The floor: the bytes one stamp writes (the disc's rows of the canvas), each row set by
// memset, at the same places the stamps walk.
std::vector<int> Reaches(int size) {
  std::vector<int> reach;
  for (int ty = -size; ty < size; ++ty) {
    int r = size;
    while (r * r + ty * ty > size * size) --r;
    reach.push_back(r);
  }
  return reach;
}

void MemsetDisc(std::vector<std::uint8_t>& canvas, int w, int cx, int cy, const std::vector<int>& reaches,
                int value) {
  const int size = static_cast<int>(reaches.size()) / 2;
  for (int ty = -size; ty < size; ++ty) {
    const int reach = reaches[static_cast<std::size_t>(ty + size)];
    const int x0 = cx - reach, x1 = cx + std::min(reach, size - 1);
    std::memset(&canvas[static_cast<std::size_t>(4 * ((cy + ty) * w + x0))], value,
                4 * std::size_t(x1 - x0 + 1));
  }
}

void BM_MemsetOfAStamp(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  std::vector<std::uint8_t> canvas(4 * 160 * 200, 200);
  const std::vector<int> reaches = Reaches(size);
  int i = 0;
  for (auto _ : state) {
    MemsetDisc(canvas, 160, 40 + (i * 7) % 80, 40 + (i * 13) % 120, reaches, i & 0xFF);
    ++i;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * DiscTexels(size) * 4);
}
BENCHMARK(BM_MemsetOfAStamp)->ArgName("size")->Arg(12)->Arg(18)->Arg(24);

// One stroke over 1,000 texels of path (a diagonal walk of 500 + 500 steps) at size 12.
void BM_Stroke1000(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  Bench b(1024, 1024, 12);
  GamePlayHandler::Drawing_Mode = mode;
  for (auto _ : state) {
    b.painter->DrawPath({12, 12}, {512, 512});
    benchmark::ClobberMemory();
  }
  GamePlayHandler::Drawing_Mode = 0;
}
BENCHMARK(BM_Stroke1000)->ArgName("mode")->Arg(0)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// The floor of the plain-colour stroke: a stamp's rows set once per texel of the path.
void BM_MemsetOfAStroke(benchmark::State& state) {
  std::vector<std::uint8_t> canvas(4 * 1024 * 1024, 200);
  const std::vector<int> reaches = Reaches(12);
  for (auto _ : state) {
    for (int step = 0; step < 1001; ++step) {
      const int c = 12 + (step + 1) / 2, r = 12 + step / 2;
      MemsetDisc(canvas, 1024, c, r, reaches, step & 0xFF);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetOfAStroke)->Unit(benchmark::kMicrosecond);

}  // namespace
