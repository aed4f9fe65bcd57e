/*
 * Handles one piece from pick-up to drop, and the end of the puzzle when the last piece is placed.
 * The drag handler's events move the piece, while trigger events keep _otherPosition up to date;
 * the drop reads that value to choose between DropRight and DropWrong. The pieces share one count
 * of right answers, and the piece that completes it runs FinishPuzzle and hands over to the
 * manager.
 */
#include "app/games/puzzles/PiecePuzzle_Piece.h"

#include "app/games/common/DragDropHandler.h"
#include "app/games/common/GameFrame.h"
#include "app/games/puzzles/PieceParent.h"
#include "app/games/puzzles/PiecePuzzle_Manager.h"
#include "app/games/puzzles/PuzzleHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;

int PiecePuzzle_Piece::_correctAnswers = 0;

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kReturnSeconds = 0.5f;
constexpr float kPlaceSeconds = 0.5f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounce = 1.2f;
// Longer than the 0.5 s glide and the 0.6 s bounce (three steps of 0.2 s), so both are over before
// the closing animation.
constexpr float kFinishDelay = 1.0f;
constexpr float kCompleteAnimSeconds = 1.0f;
constexpr float kAfterVictory = 0.5f;
constexpr float kNextPuzzleDelay = 1.5f;
}  // namespace

// Gives the text between the first two underscores, or up to the end if there is one: "Slot_12_a"
// gives "12", and "Slot" gives an empty string.
std::string PiecePuzzle_Piece::NumberOf(const std::string& name) {
  std::size_t first = name.find('_');
  if (first == std::string::npos) return "";
  std::size_t second = name.find('_', first + 1);
  return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void PiecePuzzle_Piece::Start() {
  _startPos = transform().position();
  _pieceNumber = NumberOf(gameObject().name());
  _otherPosition = kNoSlot;
  if (auto* drag = GetComponent<DragDropHandler>()) {
    // The callbacks hold a reference they test on each call, so an event that comes after the
    // piece is gone does nothing.
    engine::Ref<PiecePuzzle_Piece> self = this;
    drag->OnStart = [self](engine::GameObject*, Vec3 p) {
      if (self) self->OnDragStart(p);
    };
    drag->OnDragUpdate = [self](engine::GameObject*, Vec3 p) {
      if (self) self->OnDragUpdate(p);
    };
    drag->OnComplete = [self](engine::GameObject*, Vec3 p) {
      if (self) self->OnDragEnd(p);
    };
  }
  _manager = engine::World::Current().FindObjectOfType<PiecePuzzle_Manager>();
}

void PiecePuzzle_Piece::OnDestroy() {
  if (_scaleTween) _scaleTween->Kill();
  if (_moveTween) _moveTween->Kill();
}

// ---- slots ------------------------------------------------------------------------------

bool PiecePuzzle_Piece::IsMySlot(const engine::Collider2D& other) const {
  // An empty number matches nothing, or two names without an underscore would pair up. The piece
  // itself is ruled out because its own name carries the same number.
  return !_pieceNumber.empty() && NumberOf(other.gameObject().name()) == _pieceNumber &&
         &other.gameObject() != &gameObject();
}

void PiecePuzzle_Piece::OnTriggerEnter2D(engine::Collider2D& other) {
  // The slot's local position is used later as the piece's own local target, which works only
  // while both parents share position and scale.
  if (IsMySlot(other)) _otherPosition = other.transform().localPosition();
}

void PiecePuzzle_Piece::OnTriggerExit2D(engine::Collider2D& other) {
  if (IsMySlot(other)) _otherPosition = kNoSlot;
}

bool PiecePuzzle_Piece::OverItsSlot() const {
  // With no slot the difference is exactly zero. A slot near the origin is about 2^31 away on each
  // axis, so its squared distance is near 1.4e19, far above the threshold.
  Vec3 d = _otherPosition - kNoSlot;
  return Vec3::Dot(d, d) >= 1e-10f;
}

// ---- dragging ---------------------------------------------------------------------------

engine::SpriteRenderer* PiecePuzzle_Piece::Picture() const {
  if (transform().childCount() == 0) return nullptr;
  return transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

void PiecePuzzle_Piece::SetSortingOrder(int order) {
  if (auto* picture = Picture()) picture->SetSortingOrder(order);
}

void PiecePuzzle_Piece::OnDragStart(Vec3) {
  if (!canDrag) return;
  isHolded = true;
  if (_manager) puzzles::PlayClip(_manager->pickSound);
  SetSortingOrder(ActiveSortingOrder);
  if (_scaleTween) _scaleTween->Kill();
  _scaleTween = engine::tween::Scale(transform(), _activeScale, kGrowSeconds);
}

void PiecePuzzle_Piece::OnDragUpdate(Vec3 screenPosition) {
  // A drag begun while the piece was still flying back was refused, so isHolded stays false and
  // the rest of that drag is ignored even if canDrag turns true midway.
  if (!canDrag || !isHolded) return;
  transform().SetPosition(puzzles::ScreenToWorld({screenPosition.x, screenPosition.y, 0}));
}

void PiecePuzzle_Piece::OnDragEnd(Vec3) {
  if (!canDrag || !isHolded) return;
  // Only the end of DropWrong's sequence sets this back to true, so a piece placed right stays
  // locked.
  canDrag = false;
  isHolded = false;
  // A drop within 0.3 s of the pick-up would otherwise leave the growing tween working against the
  // scale tweens that follow.
  if (_scaleTween) _scaleTween->Kill();
  if (OverItsSlot())
    DropRight();
  else
    DropWrong();
}

void PiecePuzzle_Piece::DropWrong() {
  if (_manager) puzzles::PlayAny(_manager->wrongSounds);
  auto sequence = engine::tween::Sequence();
  sequence->Append(
      engine::tween::PunchPosition(transform(), _punchPosition, kShakeSeconds, kShakeVibrato, 1));
  // Returns to the world position saved in Start, after the 0.5 s shake has ended.
  sequence->Append(engine::tween::Move(transform(), _startPos, kReturnSeconds));
  sequence->Append(engine::tween::Scale(transform(), _inactiveScale, kGrowSeconds));
  engine::Ref<PiecePuzzle_Piece> self = this;
  sequence->OnComplete([self] {
    if (!self) return;
    self->SetSortingOrder(InActiveSortingOrder);
    self->canDrag = true;
  });
  _moveTween = sequence;
}

void PiecePuzzle_Piece::DropRight() {
  if (_manager) puzzles::PlayClip(_manager->rightSound);
  SetSortingOrder(InActiveSortingOrder);
  Vec3 offset = transform().childCount() > 0 ? transform().GetChild(0)->localPosition() : Vec3{};
  // The picture is a child, and its offset counts double at scale 2. With the slot at x = 3 and an
  // offset of 0.25, the piece goes to 2.5 and the picture lands on 2.5 + 0.5 = 3.
  _moveTween = engine::tween::LocalMove(transform(), _otherPosition - offset * 2.0f, kPlaceSeconds);
  GameFrame::SpawnStar(transform().position());
  Bounce();
  if (++_correctAnswers == kPiecesPerPuzzle) StartRoutine(FinishPuzzle());
}

void PiecePuzzle_Piece::Bounce() {
  auto sequence = engine::tween::Sequence();
  // From scale 2 the steps are about 1.67, then 2.4, then back to 2.
  float placed = _activeScale.x;
  sequence->Append(engine::tween::Scale(transform(), placed / kBounce, kBounceSeconds));
  sequence->Append(engine::tween::Scale(transform(), placed * kBounce, kBounceSeconds));
  sequence->Append(engine::tween::Scale(transform(), placed, kBounceSeconds));
  _scaleTween = sequence;
}

engine::Routine PiecePuzzle_Piece::FinishPuzzle() {
  co_await engine::WaitForSeconds(kFinishDelay);
  _correctAnswers = 0;
  if (auto* parent = GetComponentInParent<PieceParent>()) parent->DoCompleteAnim(kCompleteAnimSeconds);
  if (_manager) puzzles::PlayAny(_manager->victorySound);
  GameFrame::VictoryAnim();
  co_await engine::WaitForSeconds(kAfterVictory);
  // This last wait runs on the manager, where leaving or picking another puzzle can cancel it.
  if (_manager) _manager->PlayGameAfter(kNextPuzzleDelay);
}
