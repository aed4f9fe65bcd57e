#pragma once
// What a script or the monkey drives: the running app, one frame per Step. The headless
// run steps simulated time; the window run steps one real frame of its loop.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Options.h"
#include "engine/testing/ScriptRunner.h"

namespace wendrix {

class Runtime;

class AppHost : public engine::testing::ScriptHost {
 public:
  AppHost(Runtime& rt, std::function<void()> frame) : _rt(rt), _frame(std::move(frame)) {}
  void Step() override;
  std::optional<engine::Vec2> LocateObject(const std::string& name) override;
  void FingerDown(int f, engine::Vec2 p) override;
  void FingerMove(int f, engine::Vec2 p) override;
  void FingerUp(int f) override;
  bool Screenshot(const std::string& file) override;
  void Print(const std::string& line) override;
  engine::World& world() override;

 private:
  Runtime& _rt;
  std::function<void()> _frame;
};

// The script, then the monkey, as the options ask.
void RunScriptAndMonkey(const Options& options, const std::vector<engine::testing::ScriptCommand>& script,
                        AppHost& host);

}  // namespace wendrix
