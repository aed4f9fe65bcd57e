#pragma once
// The nail salon's object template: the salon, the hand and its five nails, the painter,
// the tool bar and the closing photo.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GamePlayHandler;

namespace content::templates::nails {

engine::GameObject* BuildNailSalon(engine::Transform* parent);
// The interface on the game's canvas, wired to the game's operations.
void BuildSalonInterface(engine::Transform& canvas, GamePlayHandler& game);
// The closing photo's own canvas, with the replay button.
void BuildClosingInterface(engine::Transform& canvas, GamePlayHandler& game);

}  // namespace content::templates::nails
