#pragma once
// Everything one run of the app needs, set up the same way for the window and for the
// headless runner: the world, its systems, the GPU device, the assets and the content.
#include <memory>
#include <string>

#include "Options.h"
#include "engine/core/World.h"
#include "engine/render/gpu/Device.h"

namespace wendrix {

class Runtime {
 public:
  explicit Runtime(const Options& options);
  ~Runtime();
  engine::World& world() { return *_world; }
  engine::gpu::Device* device() { return _device.get(); }
  bool ok() const { return _ok; }
  int width() const { return _width; }
  int height() const { return _height; }

 private:
  std::unique_ptr<engine::World> _world;
  std::shared_ptr<engine::gpu::Device> _device;
  bool _ok = false;
  int _width = 0, _height = 0;
};

std::string DefaultAssetDir();

}  // namespace wendrix
