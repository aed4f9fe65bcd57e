#pragma once
// The app's scenes by build index: 0 start-up (the persistent plugin object and the
// splash film), 1 the home layer over the game selection screen, 3 the game screen.
namespace engine {
class Scene;
}

namespace content::scenes {

inline constexpr int kStartupSceneIndex = 0;
inline constexpr int kSelectionSceneIndex = 1;
inline constexpr int kGameSceneIndex = 3;

void BuildStartupScene(engine::Scene& scene);
void BuildSelectionScene(engine::Scene& scene);
void BuildGameScreenScene(engine::Scene& scene);

}  // namespace content::scenes
