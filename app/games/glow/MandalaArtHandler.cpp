/*
 * Adds copies, turned about the world origin, to each stroke the base handler begins. The number
 * toggles write the shared NoOfPoints, and CreatePoints reads it once as a stroke starts. From
 * then on the size of _allPoints stands for the count, so choosing another number does not disturb
 * the stroke in hand.
 */
#include "app/games/glow/MandalaArtHandler.h"

#include "app/games/glow/MandalaPointGenerator.h"
#include "app/games/glow/PointSelectionToggleHandler.h"
#include "app/games/glow/TrailCopies.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

int MandalaArtHandler::NoOfPoints = 0;

void MandalaArtHandler::Awake() {
  GlowColoringHandler::Awake();
  // A count chosen in an earlier mandala does not carry over: the toggles set it again.
  NoOfPoints = 0;
}

void MandalaArtHandler::StartUp() {
  GlowColoringHandler::StartUp();
  SetUpToggles();
}

void MandalaArtHandler::SetUpToggles() {
  for (std::size_t i = 0; i < _pointToggles.size(); ++i) {
    engine::Toggle* toggle = _pointToggles[i].Get();
    if (!toggle) continue;
    auto* handler = toggle->gameObject().GetComponent<PointSelectionToggleHandler>();
    if (!handler) handler = toggle->gameObject().AddComponent<PointSelectionToggleHandler>();
    // The position in the list decides the number: slots 0, 1 and 2 give 3, 5 and 7, and an empty
    // slot still uses up its own.
    handler->SetNumber(MIN_POINTS + 2 * static_cast<int>(i));
  }
  // This follows the loop so that the first toggle's handler is already listening when the toggle
  // turns on.
  if (_pointToggles.empty() || !_pointToggles.front()) return;
  engine::Toggle* first = _pointToggles.front().Get();
  if (_pointToggleGroup) _pointToggleGroup->NotifyToggleOn(first);
  first->SetIsOn(true);
}

void MandalaArtHandler::CreateTrailObj(engine::Vec3 targetPos) {
  GlowColoringHandler::CreateTrailObj(targetPos);
  CreatePoints();
}

void MandalaArtHandler::CreatePoints() {
  // Dropping the previous stroke's entries first means UpdatePosition cannot move finished copies,
  // even if no new stroke was made.
  _allPoints.clear();
  if (!CurrentTrailObj) return;
  _allPoints.push_back(CurrentTrailObj);
  // The count is checked before it divides the circle: with no count chosen yet (or one
  // below two) the stroke is a plain one.
  if (NoOfPoints < 2) return;
  // Point 0 is the stroke itself, so copies begin at 1. With three points the step is 120 degrees:
  // a stroke at (0, 2) gets copies near (1.73, -1) and (-1.73, -1).
  std::vector<engine::Vec3> points =
      MandalaPointGenerator::GetPoints(CurrentTrailObj->transform().position(), NoOfPoints);
  for (std::size_t i = 1; i < points.size(); ++i)
    if (engine::GameObject* copy = glow::AddTrailCopy(_childTrailPrefab, *CurrentTrailObj, points[i]))
      _allPoints.emplace_back(copy);
}

void MandalaArtHandler::UpdatePosition(engine::Vec3 pos) {
  GlowColoringHandler::UpdatePosition(pos);
  if (_allPoints.empty()) return;
  // A plain stroke has size 1, for which GetPoints returns the source alone and the loop below
  // does nothing.
  std::vector<engine::Vec3> points = MandalaPointGenerator::GetPoints(pos, static_cast<int>(_allPoints.size()));
  for (std::size_t k = 1; k < _allPoints.size() && k < points.size(); ++k)
    if (_allPoints[k]) _allPoints[k]->transform().SetPosition(points[k]);
}
