#pragma once
// Registers everything the app is made of with a world: its scenes by build index and
// the object templates of every screen and game.
namespace engine {
class World;
}

namespace content {

void RegisterContent(engine::World& world);

}  // namespace content
