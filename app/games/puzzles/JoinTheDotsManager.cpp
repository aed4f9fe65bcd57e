/*
 * Overrides that the base class calls at fixed points of its flow, from Start through placing and
 * fitting to the victory sound.
 */
#include "app/games/puzzles/JoinTheDotsManager.h"

#include <sstream>

#include "app/games/common/GameFrame.h"
#include "app/games/puzzles/PuzzleHelpers.h"
#include "engine/core/Log.h"

using engine::Log;

namespace {
// Numbers as a person writes them: 0.8, not 0.800000.
std::string Short(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
}  // namespace

void JoinTheDotsManager::ShowUpperPanel() { GameFrame::SetUpperPanelColor(_upperPanelColor); }

// gameCounter already names the next picture during play; 5 wraps to 1.
void JoinTheDotsManager::OnPictureInstantiated() { gameCounter = Wrap(gameCounter, 1, kPictures); }

void JoinTheDotsManager::PlayVictory() { puzzles::PlayClip(victorySound); }

void JoinTheDotsManager::LogFit(float xmax, float halfWidth, float scale) {
  if (xmax > halfWidth) {
    // With xmax 6 and halfWidth 5 this logs 0.1.
    Log::Info("ScaleFactor : " + Short((xmax - halfWidth) / (2 * halfWidth)));
    Log::Info("New Full Scale : " + Short(scale));
  } else {
    Log::Info("New Full Scale == Desired Scale : " + Short(DesriredScale));
  }
}
