/*
 * Keeps the sorting-layer table and answers a renderer's default depth and visibility. A layer's
 * id is its index in one shared list, so the order in which names are first used is the drawing
 * order.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

int SortingLayers::IdOf(const std::string& name) {
  auto& n = Names();
  for (std::size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  n.push_back(name);
  return static_cast<int>(n.size() - 1);
}

int SortingLayers::OrderOf(int id) { return id; }

const std::string& SortingLayers::NameOf(int id) {
  auto& n = Names();
  // An id outside the table reads as "Default".
  return id >= 0 && id < static_cast<int>(n.size()) ? n[id] : n[0];
}

float Renderer::SortDepth() const { return transform().position().z; }

bool Renderer::isVisible() const {
  RenderSystem* system = RenderSystem::Current();
  // A renderer last drawn in frame 7 stops being visible once frame 8 is the rendered one.
  return system && system->renderedFrame() >= 0 && _drawnFrame == system->renderedFrame();
}

}  // namespace engine
