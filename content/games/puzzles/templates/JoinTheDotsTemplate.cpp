/*
 * Builds the dot game's objects at run time. BuildJoinTheDots makes the screen and fills the
 * manager's fields with sounds, pictures, builders and the holder for pictures. BuildDotPicture
 * makes a single picture under a given parent: it loads the baked dot places, parses them, and
 * lays both dots and outline from the same points, so the two always line up.
 */
#include "content/games/puzzles/templates/JoinTheDotsTemplate.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/games/puzzles/JoinTheDotsManagerNew.h"
#include "app/games/puzzles/JoinTheDotsObject.h"
#include "content/games/puzzles/PuzzlesArtList.h"
#include "content/games/puzzles/templates/PuzzlesTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace content::templates::puzzles {

using namespace engine;
namespace kit = content::ui;
namespace art = content::games::puzzles;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDotRadius = 0.55f;    // a dot's touch area, larger than the dot itself
constexpr float kFingerRadius = 0.3f;  // the finger marker
constexpr float kOutlineWidth = 0.2f;
constexpr float kHintAlpha = 0.2f;
constexpr float kPictureY = -0.3f;
constexpr float kArrowSize = 230;
// Back to front: faint hint, finished picture, outline, the band being drawn, then the dots, so no
// line covers a number.
constexpr int kHintOrder = 1, kPictureOrder = 5, kOutlineOrder = 10, kBandOrder = 15, kDotOrder = 20;
const Color kBandColour{0.42f, 0.3f, 0.86f, 1};

SpriteRenderer* SpriteOn(GameObject& go, const std::shared_ptr<Sprite>& sprite, int order) {
  auto* renderer = go.AddComponent<SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSortingOrder(order);
  return renderer;
}

// Without gravity the marker stays where it is put, and as a trigger it detects dots without
// pushing them. It meets a dot when their centres are within 0.85 units, the sum of the two radii.
GameObject* BuildFingerMarker(Transform* parent) {
  GameObject* go = GameObject::Create("FingerMarker", parent);
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  auto* collider = go->AddComponent<CircleCollider2D>();
  collider->SetRadius(kFingerRadius);
  collider->SetIsTrigger(true);
  return go;
}

GameObject* BuildBand(Transform* parent) {
  GameObject* go = GameObject::Create("LineRenderer", parent);
  auto* line = go->AddComponent<LineRenderer>();
  line->startColor = line->endColor = kBandColour;
  line->SetSortingOrder(kBandOrder);
  // Two positions, one for each end of a straight band.
  line->SetPositionCount(2);
  return go;
}

// Expects a closed outline whose final point repeats the first. Five points give dots labelled 1,
// 2, 3, 4 and 1, while the object names run on to Dot_5.
void BuildDots(Transform& dots, const std::vector<Vec2>& points) {
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const bool last = i + 1 == static_cast<int>(points.size());
    // The last dot closes the outline on the first, so it carries the same number.
    const int label = last ? 1 : i + 1;
    GameObject* dot = GameObject::Create("Dot_" + std::to_string(i + 1), &dots);
    dot->transform().SetLocalPosition({points[i].x, points[i].y, 0});
    // First and last dot share one place, so the last is sorted one lower and lies hidden beneath
    // the first.
    SpriteOn(*dot, Picture(art::DotAddress(label)), kDotOrder + (last ? 0 : 1));
    dot->AddComponent<CircleCollider2D>()->SetRadius(kDotRadius);
  }
}

// Makes one piece per pair of neighbouring points, so Piece_1 runs from Dot_1 to Dot_2. Fewer than
// two points make no pieces.
void BuildOutline(Transform& outline, const std::vector<Vec2>& points, Color colour) {
  auto line = Picture("JoinTheDots_Line.png");
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
    Vec2 a = points[i], b = points[i + 1];
    GameObject* piece = GameObject::Create("Piece_" + std::to_string(i + 1), &outline);
    piece->transform().SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    // The piece is centred between its dots and turned to face the second. From (0, 0) to (0, 2)
    // it sits at (0, 1), turned 90 degrees.
    piece->transform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi});
    SpriteRenderer* renderer = SpriteOn(*piece, line, kOutlineOrder);
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    float length = std::hypot(b.x - a.x, b.y - a.y);
    // Half a width extra at each end puts the centres of the round caps on the dots, so
    // neighbouring pieces join without a notch. A distance of 2 gives a length of 2.2.
    renderer->SetSize({length + kOutlineWidth, kOutlineWidth});
    renderer->SetColor(colour);
  }
}

}  // namespace

// Reads a flat list of numbers as x, y pairs: "[0.5, 1.25, -2, 3]" gives (0.5, 1.25) and (-2, 3).
// Empty text gives no points.
std::vector<Vec2> ParseDotPlaces(const std::string& text) {
  std::vector<Vec2> points;
  std::vector<float> numbers;
  const char* p = text.c_str();
  while (*p) {
    char* end = nullptr;
    float value = std::strtof(p, &end);
    // No number starts here, so one character, such as a bracket or comma, is skipped. Without
    // this step the loop would never end.
    if (end == p) {
      ++p;
      continue;
    }
    numbers.push_back(value);
    p = end;
  }
  // Stops before an unpaired last number, which is dropped.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  return points;
}

// Numbers start at 1 and must not exceed DotPictures().size(), as the index is not checked.
GameObject* BuildDotPicture(Transform* parent, int number) {
  const art::PuzzlePicture& info = art::DotPictures()[number - 1];
  auto finished = Picture(art::DotPictureAddress(number));
  GameObject* root = GameObject::Create("JoinTheDots_" + std::string(info.name), parent);
  // This renderer starts without a sprite. The finished picture is kept in object->sprite, so at
  // first only the faint hint shows.
  SpriteOn(*root, nullptr, kPictureOrder);
  GameObject* dots = GameObject::Create("Dots", &root->transform());
  GameObject* outline = GameObject::Create("Outline", &root->transform());
  GameObject* hint = GameObject::Create("Hint", &root->transform());
  SpriteOn(*hint, finished, kHintOrder)->SetColor({1, 1, 1, kHintAlpha});
  auto places = AssetCatalog::Current().LoadNow<TextAsset>(art::DotPlacesAddress(number));
  if (!places) Log::Warning("Dot places " + art::DotPlacesAddress(number) + " are missing");
  // With no places loaded the picture is still built, with its hint but no dots or outline.
  std::vector<Vec2> points = places ? ParseDotPlaces(places->text) : std::vector<Vec2>{};
  BuildDots(dots->transform(), points);
  BuildOutline(outline->transform(), points, FromRgb(info.deep));
  auto* object = root->AddComponent<JoinTheDotsObject>();
  object->sprite = finished;
  object->patternObj = &dots->transform();
  return root;
}

GameObject* BuildJoinTheDots(Transform* parent) {
  GameObject* root = GameObject::Create("JoinTheDots", parent);
  auto* manager = root->AddComponent<JoinTheDotsManagerNew>();
  manager->bgMusic = Sound("JoinTheDots Music.wav");
  manager->victorySounds = {Sound("Victory.wav"), Sound("HappyTune.wav")};
  for (int step = 0; step < art::kDotCheers; ++step)
    manager->_correctAnsSounds.push_back(Sound(art::DotCheerAddress(step)));
  manager->_notificationPanelImage = Picture("UpperPanel_JoinTheDots.png");
  // The marker and the band are handed over as a name and a build function, not as ready-made
  // objects.
  manager->touchPrefab = ObjectTemplate{"FingerMarker", BuildFingerMarker};
  manager->lineRendererPrefab = ObjectTemplate{"LineRenderer", BuildBand};

  Background(*root, 0xF1E9FF);
  GameObject* holder = GameObject::Create("PictureHolder", &root->transform());
  holder->transform().SetLocalPosition({0, kPictureY, 0});
  manager->parent = &holder->transform();

  Canvas* canvas = kit::CanvasRoot(&root->transform(), "GameCanvas", 40);
  manager->canvas = canvas;
  Ref<JoinTheDotsManagerNew> target = manager;
  // The offset's sign is turned so both arrows sit 40 units inward: step -1 gives +40 from the
  // left side, step 1 gives -40 from the right.
  for (int step : {-1, 1}) {
    Button* arrow = kit::Button(canvas->transform(), step < 0 ? "PreviousButton" : "NextButton",
                                {-step * 40.0f, 60}, {kArrowSize, kArrowSize},
                                step < 0 ? "JoinTheDots_ArrowBack.png" : "JoinTheDots_Arrow.png");
    // The cast is unchecked and relies on kit::Button giving its object a RectTransform.
    kit::PinTo(static_cast<RectTransform*>(&arrow->transform()), {step < 0 ? 0.0f : 1.0f, 0});
    Bouncy(*arrow);
    // The handler tests its reference at each press, so ChangeTheObject is called only while the
    // manager is still there.
    arrow->onClick.Add([target, step] {
      if (target) target->ChangeTheObject(step);
    });
  }
  return root;
}

}  // namespace content::templates::puzzles
