#pragma once
// One puzzle piece. In the tray it is at half the size it takes when placed; picked up it
// doubles under the finger. Dropped while its trigger touches its own slot it glides into
// place with a star and a little bounce; dropped anywhere else it shakes, flies back and
// shrinks, and can be picked up again only once all that is over (1.3 s).
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class PiecePuzzle_Manager;

class PiecePuzzle_Piece : public engine::Component {
 public:
  static constexpr int ActiveSortingOrder = 9;
  static constexpr int InActiveSortingOrder = 8;
  static constexpr int kPiecesPerPuzzle = 4;
  // Stands for "over no slot of mine".
  static constexpr float kNone = 2147483648.0f;
  static constexpr engine::Vec3 kNoSlot{kNone, kNone, kNone};

  const engine::Vec3 _activeScale{2, 2, 2};
  const engine::Vec3 _inactiveScale{1, 1, 1};
  const engine::Vec3 _punchPosition{0.1f, 0, 0};

  // Pieces placed correctly in the puzzle on screen; shared by all pieces.
  static int _correctAnswers;

  // --- state, for tests
  engine::Vec3 _startPos;
  std::string _pieceNumber;
  engine::Vec3 _otherPosition = kNoSlot;
  bool canDrag = true;
  bool isHolded = false;

  // The drag source's events (screen position in pixels).
  void OnDragStart(engine::Vec3 screenPosition);
  void OnDragUpdate(engine::Vec3 screenPosition);
  void OnDragEnd(engine::Vec3 screenPosition);

  // "Piece_2" and "Slot_2" both give "2".
  static std::string NumberOf(const std::string& name);
  bool OverItsSlot() const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  std::string TypeName() const override { return "PiecePuzzle_Piece"; }

 protected:
  void Start() override;
  // Sequences hold the piece's transform: they must not outlive it.
  void OnDestroy() override;

 private:
  engine::SpriteRenderer* Picture() const;
  void SetSortingOrder(int order);
  void DropWrong();
  void DropRight();
  void Bounce();
  engine::Routine FinishPuzzle();
  bool IsMySlot(const engine::Collider2D& other) const;

  engine::Ref<PiecePuzzle_Manager> _manager;
  engine::TweenHandle _scaleTween, _moveTween;
};
