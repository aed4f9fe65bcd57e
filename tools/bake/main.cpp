// wendrix_bake OUTPUT_DIR [--threads N]
// Bakes every registered file asset into OUTPUT_DIR with its manifest. The build runs it
// so a fresh build tree always holds the assets its sources describe.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/bake/AllAssets.h"
#include "content/bake/Baker.h"
#include "engine/core/Log.h"

extern "C" {
#include <libavutil/log.h>
}

int main(int argc, char** argv) {
  std::string output;
  content::bake::BakeOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc)
      options.threads = std::atoi(argv[++i]);
    else if (output.empty() && !arg.empty() && arg[0] != '-')
      output = arg;
    else {
      std::fprintf(stderr, "usage: wendrix_bake OUTPUT_DIR [--threads N]\n");
      return 2;
    }
  }
  if (output.empty()) {
    std::fprintf(stderr, "usage: wendrix_bake OUTPUT_DIR [--threads N]\n");
    return 2;
  }
  // The encoders' statistics would bury the bake's own lines in the build log.
  av_log_set_level(AV_LOG_ERROR);
  content::bake::AssetRegistry registry;
  content::bake::RegisterAllAssets(registry);
  content::bake::BakeReport report = content::bake::Bake(registry, output, options);
  engine::Log::Info("Bake: " + std::to_string(report.written) + " assets in " + output +
                    (report.failed.empty() ? "" : ", " + std::to_string(report.failed.size()) + " failed"));
  // A missing asset must not slip through a build unnoticed.
  return report.Succeeded() ? 0 : 1;
}
