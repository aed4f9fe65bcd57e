/*
 * Runs the registry's writers on several threads, then lists the successes in a manifest. Workers
 * draw jobs from one atomic counter, and BakeOne carries each through scratch file, comparison and
 * rename. Results are stored by entry index, so once the threads have joined, the manifest and the
 * failure list follow registration order. The registry must not change meanwhile, since workers
 * and manifest refer to its entries directly.
 */
#include "content/bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <numeric>
#include <thread>

#include "content/bake/FileBytes.h"
#include "content/bake/Manifest.h"
#include "engine/core/Log.h"

namespace content::bake {
namespace {

namespace fs = std::filesystem;

// The writer gets a scratch name beside the final file that keeps its extension (the
// video writer picks its container from it); the result replaces the file only if new.
fs::path ScratchFor(const fs::path& file) {
  // For example, "Json/Category.json" becomes "Json/Category.baking.json". Staying in the same
  // folder lets the final step be a plain rename.
  return file.parent_path() / (file.stem().string() + ".baking" + file.extension().string());
}

bool BakeOne(const BakeEntry& e, const fs::path& root) {
  fs::path file = root / fs::path(e.path);
  fs::path scratch = ScratchFor(file);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string error;
  bool ok = false;
  try {
    // Writers run on worker threads, where an escaping exception would end the whole program, so a
    // std::exception becomes an ordinary failure of this asset.
    ok = e.write(scratch.string(), error);
  } catch (const std::exception& ex) {
    error = std::string("exception: ") + ex.what();
  }
  // A writer's success is believed only if the scratch file exists; otherwise the comparison and
  // rename below would have nothing to work on.
  if (ok && !fs::exists(scratch, ec)) {
    ok = false;
    error = "the writer made no file";
  }
  if (!ok) {
    fs::remove(scratch, ec);
    engine::Log::Error("Bake: could not make \"" + e.address + "\" (" + e.path + "): " + error);
    return false;
  }
  // Equal bytes count as success, and leaving the old file alone preserves its timestamp. If there
  // is no old file the comparison is false and the rename goes ahead.
  if (SameFileContents(scratch.string(), file.string())) {
    fs::remove(scratch, ec);
    return true;
  }
  fs::rename(scratch, file, ec);
  if (ec) {
    fs::remove(scratch, ec);
    engine::Log::Error("Bake: could not place \"" + e.address + "\" at " + file.string());
    return false;
  }
  return true;
}

// Longest jobs first, registration order among equals, so the film overlaps the rest.
std::vector<std::size_t> JobOrder(const std::vector<BakeEntry>& entries) {
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return entries[a].cost > entries[b].cost; });
  return order;
}

void RunJobs(const std::vector<BakeEntry>& entries, const fs::path& root, int threads,
             std::vector<char>& ok) {
  std::vector<std::size_t> order = JobOrder(entries);
  std::atomic<std::size_t> next{0};
  // Each next++ hands out a different index, so no job runs twice. Every job writes its own
  // element of ok, which is why that is a vector of char: the packed bits of vector<bool> could
  // not be written from several threads.
  auto worker = [&] {
    for (std::size_t i = next++; i < order.size(); i = next++)
      ok[order[i]] = BakeOne(entries[order[i]], root) ? 1 : 0;
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread is a worker too: 4 threads means 3 started
  // here.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
}

}  // namespace

BakeReport Bake(const AssetRegistry& registry, const std::string& assetDir, BakeOptions options) {
  BakeReport report;
  fs::path root(assetDir);
  std::error_code ec;
  fs::create_directories(root, ec);
  if (!fs::is_directory(root, ec)) {
    engine::Log::Error("Bake: cannot make the asset folder " + assetDir);
    return report;
  }
  const auto& entries = registry.Entries();
  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  // Hardware concurrency may be reported as 0, which becomes 1. More threads than entries would
  // sit idle, so 16 threads for 5 entries become 5.
  threads = std::clamp(threads, 1, std::max(1, static_cast<int>(entries.size())));
  std::vector<char> ok(entries.size(), 0);
  RunJobs(entries, root, threads, ok);

  std::vector<const BakeEntry*> listed;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (ok[i])
      listed.push_back(&entries[i]);
    else
      report.failed.push_back(entries[i].address);
  }
  report.written = static_cast<int>(listed.size());
  std::string error;
  fs::path manifest = root / "manifest.json";
  fs::path scratch = ScratchFor(manifest);
  bool written = WriteFileText(scratch.string(), ManifestText(listed), error);
  if (written && !SameFileContents(scratch.string(), manifest.string())) {
    fs::rename(scratch, manifest, ec);
    if (ec) written = false;
  }
  std::error_code ignored;
  // After a successful rename there is nothing left to remove. The separate error code keeps this
  // clean-up from affecting the result.
  fs::remove(scratch, ignored);
  report.manifestWritten = written;
  if (!written) engine::Log::Error("Bake: could not write the manifest " + manifest.string() + " " + error);
  return report;
}

}  // namespace content::bake
