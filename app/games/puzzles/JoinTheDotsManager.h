#pragma once
// The first version of join the dots, kept for templates that use it: the same game on
// the same pictures, but a cycle of 5 pictures that moves on as soon as a picture is
// placed, no arrows, one victory clip and no cheers, a coloured upper panel, and touches
// taken from the start (the dots' colliders stay off until the fly-in ends).
#include <string>

#include "app/games/puzzles/JoinTheDotsManagerNew.h"
#include "engine/core/Math.h"

class JoinTheDotsManager : public JoinTheDotsManagerNew {
 public:
  static constexpr int kPictures = 5;

  Clip victorySound;
  engine::Color _upperPanelColor = engine::Color::White();

  std::string TypeName() const override { return "JoinTheDotsManager"; }

 protected:
  int PictureCount() const override { return kPictures; }
  bool AcceptsTouches() const override { return true; }
  void ShowUpperPanel() override;
  void OnPictureInstantiated() override;
  void AdvanceAfterFinish() override {}
  void PlayVictory() override;
  void PlayConnectionSound() override {}
  void LogFit(float xmax, float halfWidth, float scale) override;
  void LogReleaseMemory() override {}
  void LogRelease() override {}
  void LogConnection() override {}
  bool ReleaseMayConnect() const override { return counter != count; }
};
