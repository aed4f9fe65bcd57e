#pragma once
// The piece puzzle's template (with its thumbnail screen) and its 15 puzzle templates
// ("/PiecePuzzle_4.prefab").
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::puzzles {

engine::GameObject* BuildPuzzleGame(engine::Transform* parent);
// Puzzle `index` (0..14).
engine::GameObject* BuildPiecePuzzle(engine::Transform* parent, int index);

}  // namespace content::templates::puzzles
