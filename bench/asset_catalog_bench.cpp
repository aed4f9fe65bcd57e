// Indexing the asset catalogue at start-up: read a 2,000-entry manifest and answer the
// five label lookups the app asks for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/World.h"

namespace {
// The manifest is written once before the timed loop and removed after it, so neither file
// creation nor cleanup counts towards the result.
void BM_Index2000Assets(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "wendrix-bench-catalog";
  fs::create_directories(dir);
  {
    std::ofstream m(dir / "manifest.json");
    const char* labels[] = {"Audios", "Sprites", "SpriteAtlas", "Json", "GamePrefabs"};
    const char* types[] = {"AudioClip", "Sprite", "SpriteAtlas", "TextAsset", "GameObject"};
    m << "{\"assets\":[";
    // The same i % 5 picks label and type, so the pairs stay matched ("Audios" with "AudioClip")
    // and each label covers 400 of the 2,000 entries.
    for (int i = 0; i < 2000; ++i)
      m << (i ? "," : "") << "{\"address\":\"/Game" << i << "/asset" << i << ".png\",\"labels\":[\"" << labels[i % 5]
        << "\"],\"type\":\"" << types[i % 5] << "\",\"path\":\"Sprites/asset" << i << ".png\",\"pixelsPerUnit\":125}";
    m << "]}";
  }
  for (auto _ : state) {
    // A new world per iteration means that the manifest is loaded into a fresh catalogue; building
    // and tearing down that world is therefore part of the measured time.
    engine::World world;
    engine::AssetCatalog& cat = world.GetSystem<engine::AssetCatalog>();
    cat.LoadManifest(dir.string());
    std::size_t n = 0;
    for (const char* label : {"Audios", "Sprites", "SpriteAtlas", "Json", "GamePrefabs"}) n += cat.Locations(label).size();
    benchmark::DoNotOptimize(n);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_Index2000Assets)->Unit(benchmark::kMillisecond);
}  // namespace
