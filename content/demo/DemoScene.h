#pragma once
// The engine's own demo: sprites (some seen only through a mask), a textured mesh,
// particles, a trail, a line and a glowing line under bloom.
namespace engine {
class Scene;
}

namespace content::demo {

inline constexpr int kDemoSceneIndex = 99;
void BuildDemoScene(engine::Scene& scene);

}  // namespace content::demo
