#pragma once
// Writes every registered asset into an asset folder, then the manifest listing the ones
// that were written. Assets are made on worker threads; the files and the manifest do not
// depend on how many threads ran or in which order they finished. A file whose bytes did
// not change is left untouched, so its timestamp says when it last really changed.
#include <string>
#include <vector>

#include "content/bake/AssetRegistry.h"

namespace content::bake {

struct BakeOptions {
  int threads = 0;  // 0: one per hardware thread
};

struct BakeReport {
  int written = 0;                  // assets now in the folder and the manifest
  std::vector<std::string> failed;  // addresses that could not be made (each logged)
  bool manifestWritten = false;
  bool Succeeded() const { return manifestWritten && failed.empty(); }
};

BakeReport Bake(const AssetRegistry& registry, const std::string& assetDir, BakeOptions options = {});

}  // namespace content::bake
