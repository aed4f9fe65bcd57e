/*
 * Checks input scripts in two stages: text becomes a list of commands, and a runner plays that
 * list against a host. The parser logs a line it can't read and leaves it out, so the rest of the
 * script still runs. The runner reaches the world only through the host, and the fake host here
 * steps a real test world and writes finger events and printed lines into one list, so their order
 * can be compared as a whole.
 */
#include <gtest/gtest.h>

#include "engine/testing/Hierarchy.h"
#include "engine/testing/ScriptRunner.h"

using namespace engine;
using namespace engine::testing;
using K = ScriptCommand::Kind;

TEST(Script, ParsesEveryCommandAndSkipsBadLinesWithTheirNumber) {
  engine::testing::LogCapture log;
  auto s = ParseScript(
      "# a comment\n"
      "wait 1.5\n"
      "tap Canvas/Keypad/5\n"
      "tap-at 100 200\n"
      "down 1 2 3\n"
      "move 4 5\n"
      "up 3\n"
      "drag Ball 10 20 0.5   # trailing comment\n"
      "swipe 0 0 100 0 0.2\n"
      "screenshot out.png\n"
      "tree\n"
      "wait soon\n"
      "jump 3\n"
      "down 1\n"
      "swipe A B 1\n");
  std::vector<K> kinds;
  for (auto& c : s) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Wait, K::Tap, K::TapAt, K::Down, K::Move, K::Up, K::Drag, K::Swipe,
                                   K::Screenshot, K::Tree}));
  EXPECT_FLOAT_EQ(s[0].seconds, 1.5f);
  EXPECT_EQ(s[1].from.name, "Canvas/Keypad/5");
  // The finger comes last, after the point: "down 1 2 3" is finger 3 at (1, 2).
  EXPECT_EQ(s[3].finger, 3);
  EXPECT_EQ(s[6].from.name, "Ball");
  EXPECT_EQ(s[6].to.point, (Vec2{10, 20}));
  EXPECT_EQ(log.Count("Script line"), 4);
  EXPECT_TRUE(log.Contains("Script line 13: unknown command 'jump'"));
}

namespace {
struct FakeHost : ScriptHost {
  TestWorld tw;
  std::vector<std::string> events;
  void Step() override { tw.Step(); }
  // Any object found is placed at (5, 6), which is why tapping Play is noted as "down 0 5". An
  // empty result stands for a name that was not found.
  std::optional<Vec2> LocateObject(const std::string& name) override {
    if (GameObject::Find(name)) return Vec2{5, 6};
    return std::nullopt;
  }
  void FingerDown(int f, Vec2 p) override { events.push_back("down " + std::to_string(f) + " " + std::to_string(int(p.x))); }
  void FingerMove(int f, Vec2 p) override { events.push_back("move " + std::to_string(int(p.x))); }
  void FingerUp(int f) override { events.push_back("up " + std::to_string(f)); }
  bool Screenshot(const std::string&) override { return true; }
  void Print(const std::string& line) override { events.push_back(line); }
  World& world() override { return tw.world(); }
};
}  // namespace

TEST(ScriptRunnerTest, WaitsTapsDragsAndPrintsTheTree) {
  FakeHost host;
  auto* canvas = GameObject::Create("Canvas");
  auto* button = GameObject::Create("Play", &canvas->transform());
  button->SetTag("Player");
  struct PlayButton : Component {};
  button->AddComponent<PlayButton>();
  // An inactive object must not appear in the printed tree.
  GameObject::Create("Hidden", &canvas->transform())->SetActive(false);

  ScriptRunner runner(host);
  runner.Run(ParseScript("wait 0.5\ntap Play\ntap Missing\ndrag 0 0 60 0 0.05\ntree\n"));
  // The wait takes 0.5 s, the tap 2 frames and the drag 5. Of those 5, 0.05 s at 60 frames a
  // second makes the 3 moves to 20, 40 and 60. The missing object costs no time and does not stop
  // the script.
  EXPECT_NEAR(host.tw.time(), 0.5 + 2.0 / 60 + 5.0 / 60, 1e-4);
  EXPECT_EQ(host.events, (std::vector<std::string>{"down 0 5", "up 0", "down 0 0", "move 20", "move 40", "move 60",
                                                   "up 0", "Canvas", "  Play #Player [PlayButton]"}));
  EXPECT_TRUE(host.tw.log().Contains("no active object named 'Missing'"));
}
