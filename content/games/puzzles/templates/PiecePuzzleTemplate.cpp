/*
 * Builds the objects of a four-piece picture puzzle as two separate trees. One is the game itself:
 * manager, tray, canvas, menu button and a hidden thumbnail screen. The other is a single puzzle:
 * finished card, outline with four slots, and four loose pieces, all recorded in its PieceParent.
 * A tap on a thumbnail asks the manager to load that index, and the menu button asks it for the
 * selection screen. The trees share no parent here, so each applies FitScale itself; changing it
 * in one alone would move the pieces off the tray.
 */
#include "content/games/puzzles/templates/PiecePuzzleTemplate.h"

#include <algorithm>
#include <string>

#include "app/games/common/DragDropHandler.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/puzzles/PieceParent.h"
#include "app/games/puzzles/PiecePuzzle_Manager.h"
#include "app/games/puzzles/PiecePuzzle_Piece.h"
#include "content/games/puzzles/PuzzlesArtList.h"
#include "content/games/puzzles/templates/PuzzlesTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace content::templates::puzzles {

using namespace engine;
namespace kit = content::ui;
namespace art = content::games::puzzles;

namespace {

using Manager = PiecePuzzle_Manager;

// The board's centre; the tray lies below it. A placed piece covers a quarter of the
// 6-unit card, so the slots sit 1.5 units from the centre each way.
constexpr Vec3 kBoard{0, 2.6f, 0};
constexpr float kQuarter = 1.5f;
constexpr float kSlotSize = 1.0f;
constexpr float kPieceTrigger = 1.3f;  // at tray size; doubled while held
// Measured from kBoard, not from the puzzle's root, because the pieces' parent sits on the board.
// The upper row is therefore at 2.6 - 5.1 = -2.5 and the lower at 2.6 - 7.6 = -5.0, inside the
// tray, which spans -6.65 to -0.95 around kTrayCentre.
constexpr Vec2 kTrayPlaces[4] = {{-1.9f, -5.1f}, {1.9f, -5.1f}, {-1.9f, -7.6f}, {1.9f, -7.6f}};
constexpr Vec3 kTrayCentre{0, -3.8f, 0};
constexpr Vec2 kTraySize{7.9f, 5.7f};
// Slots lie a little behind the pieces, so a finger on a piece over its slot finds the piece.
constexpr float kSlotDepth = 0.5f;
constexpr int kTrayOrder = -50, kOutlineOrder = 2, kFinishedOrder = 12;
constexpr float kThumb = 300, kThumbGap = 36;
constexpr int kColumns = 3;

// The board and its button need 4.4 units each side of the middle; narrower screens get the
// whole puzzle a little smaller, tray included, rather than cut at the edges.
constexpr float kNeededHalfWidth = 4.4f;
// The cap at 1 means wide screens never enlarge the puzzle. A half width of 3.3 units gives 3.3 /
// 4.4 = 0.75. The width is read when a template is built, so what is already built keeps its
// scale.
float FitScale() { return std::min(1.0f, ScreenBoundsManager::GetScreenHalfWidth() / kNeededHalfWidth); }

// Pieces count row by row from the top left: 0 is (-1.5, 1.5), 1 is (1.5, 1.5), 2 is (-1.5, -1.5)
// and 3 is (1.5, -1.5).
Vec2 QuarterCentre(int piece) {
  return {piece % 2 == 0 ? -kQuarter : kQuarter, piece < 2 ? kQuarter : -kQuarter};
}

SpriteRenderer* SpriteOn(GameObject& go, const std::string& picture, int order) {
  auto* renderer = go.AddComponent<SpriteRenderer>();
  renderer->SetSprite(Picture(picture));
  renderer->SetSortingOrder(order);
  return renderer;
}

// Slots are created in piece order, so slot n marks the home of piece n. Their centres are 3 units
// apart and each trigger is 1 unit wide, which leaves 2 units between neighbours.
void BuildSlots(Transform& dotted, int index) {
  SpriteOn(dotted.gameObject(), art::PuzzleOutlineAddress(index), kOutlineOrder);
  for (int piece = 0; piece < 4; ++piece) {
    GameObject* slot = GameObject::Create("Slot_" + std::to_string(piece), &dotted);
    Vec2 at = QuarterCentre(piece);
    slot->transform().SetLocalPosition({at.x, at.y, 0});
    auto* trigger = slot->AddComponent<BoxCollider2D>();
    trigger->SetSize({kSlotSize, kSlotSize});
    trigger->SetIsTrigger(true);
  }
}

// `piece` indexes kTrayPlaces directly and must stay within 0..3.
GameObject* BuildPiece(Transform& floating, int index, int piece) {
  GameObject* go = GameObject::Create("Piece_" + std::to_string(piece), &floating);
  go->transform().SetLocalPosition({kTrayPlaces[piece].x, kTrayPlaces[piece].y, 0});
  // A body of its own so its trigger meets the slots; it never falls.
  go->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  auto* trigger = go->AddComponent<BoxCollider2D>();
  trigger->SetSize({kPieceTrigger, kPieceTrigger});
  trigger->SetIsTrigger(true);
  go->AddComponent<DragDropHandler>();
  go->AddComponent<PiecePuzzle_Piece>();
  // The picture hangs on a child with its own scale, so kPiecePictureScale changes only the
  // drawing and leaves the trigger on the parent at its set size.
  GameObject* picture = GameObject::Create("Picture", &go->transform());
  picture->transform().SetLocalScale({art::kPiecePictureScale, art::kPiecePictureScale, 1});
  SpriteOn(*picture, art::PuzzlePieceAddress(index, piece), PiecePuzzle_Piece::InActiveSortingOrder);
  return go;
}

void BuildSelectionScreen(Transform& canvas, Manager& manager) {
  engine::Image* screen = kit::Image(canvas, "SelectionScreen", {}, {}, "PiecePuzzle_Wallpaper.png");
  static_cast<RectTransform&>(screen->transform()).Stretch();
  RectTransform* grid = kit::Rect(screen->transform(), "Thumbnails", {0, -60}, {1000, 1700});
  Ref<Manager> target = &manager;
  // Rounds up so a part-filled last row still counts: 15 puzzles give (15 + 2) / 3 = 5 rows, and
  // 16 would give 6.
  const int rows = (Manager::totalPrefabs + kColumns - 1) / kColumns;
  for (int i = 0; i < Manager::totalPrefabs; ++i) {
    int column = i % kColumns, row = i / kColumns;
    // Centres the grid on its parent with a step of 336. Columns fall at -336, 0 and 336, and five
    // rows run from 672 down to -672. Dividing by 2.0f keeps the half step an even number of rows
    // needs. The `column - 1` is right for three columns only, so it must change together with
    // kColumns.
    Vec2 at{(column - 1) * (kThumb + kThumbGap), ((rows - 1) / 2.0f - row) * (kThumb + kThumbGap)};
    Button* thumb =
        kit::Button(*grid, "Thumb_" + std::to_string(i), at, {kThumb, kThumb}, art::PuzzleThumbAddress(i));
    Bouncy(*thumb);
    // The handler outlives this function, so it holds a Ref and tests it on each click; once the
    // manager is gone, a click does nothing. The index is copied, giving each thumbnail its own.
    thumb->onClick.Add([target, i] {
      if (target) target->LoadPrefab(i);
    });
  }
  screen->gameObject().SetActive(false);
  manager.selectionScreen = &screen->gameObject();
}

void BuildMenuButton(Transform& canvas, Manager& manager) {
  Button* button =
      kit::Button(canvas, "PuzzleMenuButton", {-28, -170}, {190, 190}, "PiecePuzzle_GridButton.png");
  kit::PinTo(static_cast<RectTransform*>(&button->transform()), {1, 1});
  Bouncy(*button);
  Ref<Manager> target = &manager;
  button->onClick.Add([target] {
    if (target) target->GoToSelectionScreen();
  });
  manager.backButton = &button->gameObject();
}

}  // namespace

// The index picks the card, outline and piece pictures alike, so all three must exist for it.
// Scaling the root shrinks the board, slots and pieces together.
GameObject* BuildPiecePuzzle(Transform* parent, int index) {
  GameObject* root = GameObject::Create("PiecePuzzle_" + std::to_string(index), parent);
  const float fit = FitScale();
  root->transform().SetLocalScale({fit, fit, 1});
  auto* puzzle = root->AddComponent<PieceParent>();
  GameObject* finished = GameObject::Create("Finished", &root->transform());
  finished->transform().SetLocalPosition(kBoard);
  // Only the renderer is switched off. The object stays active, so its transform can serve as
  // correctParent while the card is unseen.
  SpriteOn(*finished, art::PuzzleCardAddress(index), kFinishedOrder)->SetEnabled(false);
  GameObject* dotted = GameObject::Create("Outline", &root->transform());
  // Same x and y as the board, so slot positions and piece positions are measured from one origin.
  dotted->transform().SetLocalPosition({kBoard.x, kBoard.y, kSlotDepth});
  BuildSlots(dotted->transform(), index);
  GameObject* floating = GameObject::Create("Pieces", &root->transform());
  floating->transform().SetLocalPosition(kBoard);
  // Filled in piece order, so entry n of floatingImagesGO belongs to slot n.
  for (int piece = 0; piece < 4; ++piece)
    puzzle->floatingImagesGO.push_back(BuildPiece(floating->transform(), index, piece));
  puzzle->correctParent = &finished->transform();
  puzzle->dottedParent = &dotted->transform();
  puzzle->floatingParent = &floating->transform();
  return root;
}

// Makes everything that stays the same from puzzle to puzzle. No puzzle is built here; those come
// from BuildPiecePuzzle under whatever parent its caller gives.
GameObject* BuildPuzzleGame(Transform* parent) {
  GameObject* root = GameObject::Create("Puzzle", parent);
  auto* manager = root->AddComponent<Manager>();
  manager->bgMusic = Sound("Puzzle Music.wav");
  manager->pickSound = Sound("PiecePick.wav");
  manager->rightSound = Sound("PieceSnap.wav");
  manager->wrongSounds = {Sound("PieceWobble.wav"), Sound("PieceBuzz.wav")};
  manager->victorySound = {Sound("Victory.wav"), Sound("HappyTune.wav")};
  manager->_notificationPanelImage = Picture("UpperPanel_Puzzle.png");

  Background(*root, 0xDDF6EA);
  GameObject* tray = GameObject::Create("Tray", &root->transform());
  const float fit = FitScale();
  // The tray is outside the scaled puzzle root, so its place and size are multiplied by hand. At a
  // fit of 0.75 the centre drops to -2.85 and the width to 5.925.
  tray->transform().SetLocalPosition({kTrayCentre.x * fit, kTrayCentre.y * fit, 1});
  SpriteRenderer* trayPicture = SpriteOn(*tray, "PiecePuzzle_Tray.png", kTrayOrder);
  // A sliced sprite is resized through SetSize, which stretches its middle and keeps the corners
  // in shape, where a transform scale would distort them.
  trayPicture->SetDrawMode(SpriteDrawMode::Sliced);
  trayPicture->SetSize(kTraySize * fit);

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "GameCanvas", 40);
  manager->_gameCanvas = canvas;
  BuildMenuButton(canvas->transform(), *manager);
  BuildSelectionScreen(canvas->transform(), *manager);
  return root;
}

}  // namespace content::templates::puzzles
