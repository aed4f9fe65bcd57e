/*
 * Builds a small emoji chat in code, taps at it and checks when replies appear and how the emoji
 * strip moves on reveal. Open instantiates the scene through Build, which also stores the manager
 * pointer; the tests then advance simulated time and read the rows that land under the content
 * object. A test that wants another strip width must set it before Open, because Build reads it
 * while creating the scene. The parameterised tests compare the measured times and positions with
 * values worked out from the first tap or the strip width.
 */
#include <algorithm>
#include <vector>

#include "app/games/phone/ChatWithDino_Manager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "tests/app/games/phone/PhoneGameFixture.h"

using namespace engine;
using phonetest::Picture;
using phonetest::RectUnder;
using phonetest::Tone;

namespace {

class ChatWithDino : public phonetest::PhoneGameTest {
 protected:
  ChatWithDino_Manager* chat = nullptr;
  float stripWidth = 3000;

  // The three frames let the manager start and add its greeting row, so a test may read the rows
  // as soon as this returns.
  void Open() {
    tw.world().Instantiate([this](Transform* parent) { return Build(parent); }, nullptr);
    tw.Step(3);
  }

  GameObject* Build(Transform* parent) {
    GameObject* root = GameObject::Create("DinoChat", parent, true);
    chat = root->AddComponent<ChatWithDino_Manager>();
    chat->bgMusic = Tone("music", 4);
    chat->messageSound = Tone("pop", 0.2);
    chat->replyExplosionSound = Tone("chime", 0.4);
    chat->emojiSprites = {Picture("a"), Picture("b"), Picture("c")};
    chat->content = RectUnder(root->transform(), "Content");
    // Row → Bubble → (Emoji, Typing), as the bubbles of the real template.
    auto bubble = [](const std::string& name, bool dino) {
      // Name and flag are captured by value because this builder runs long after the call that
      // made it has returned.
      return [name, dino](Transform* parent) {
        RectTransform* row = RectUnder(*parent, name);
        RectTransform* holder = RectUnder(*row, "Bubble");
        GameObject& emoji = RectUnder(*holder, "Emoji")->gameObject();
        emoji.AddComponent<Image>();
        // A dino row starts with its emoji off, so it counts as answered only once the manager has
        // switched the emoji on.
        if (dino) {
          emoji.SetActive(false);
          RectUnder(*holder, "Typing");
        }
        return &row->gameObject();
      };
    };
    chat->dinoA.build = bubble("Dino_A", false);
    chat->dinoB.build = bubble("Dino_B", true);
    chat->_explosionEffectreply.build = [](Transform* p) { return GameObject::Create("Burst", p); };
    RectTransform* window = RectUnder(root->transform(), "EmojiWindow");
    window->SetSizeDelta({1000, 200});
    RectTransform* strip = RectUnder(*window, "EmojiStrip");
    strip->SetSizeDelta({stripWidth, 200});
    chat->chatViewPort = window;
    chat->chatContentParent = strip;
    return root;
  }

  // Keeps the order of the content's children, so index 0 of the dino rows is the greeting.
  std::vector<Transform*> Rows(const std::string& who) const {
    std::vector<Transform*> rows;
    for (Transform* row : chat->content->children())
      if (row->gameObject().name() == who) rows.push_back(row);
    return rows;
  }
  // Goes row, bubble, emoji. It relies on Build creating the emoji before the typing dots, which
  // are child 1.
  static bool Answered(Transform* dinoRow) {
    return dinoRow->GetChild(0)->GetChild(0)->gameObject().activeSelf();
  }
};

TEST_F(ChatWithDino, TheDinosaurGreetsBeforeTheChildSaysAnything) {
  Open();
  ASSERT_EQ(Rows("Dino_B").size(), 1u);
  EXPECT_TRUE(Rows("Dino_A").empty());
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(Answered(Rows("Dino_B")[0]));
  EXPECT_FALSE(Rows("Dino_B")[0]->GetChild(0)->GetChild(1)->gameObject().activeSelf());  // typing dots gone
  EXPECT_FALSE(chat->sendingReply());
}

// Taps `count` emojis `spacing` seconds apart; every burst of taps gets one reply.
struct Burst {
  int taps;
  double spacing;
  int replies;
  friend void PrintTo(const Burst& b, std::ostream* os) {
    *os << b.taps << " taps " << b.spacing << " s apart";
  }
};
class TapBurst : public ChatWithDino, public ::testing::WithParamInterface<Burst> {};

TEST_P(TapBurst, GetsOneReplyPerBurst) {
  Open();
  tw.StepSeconds(0.5f);  // the greeting is over
  const Burst b = GetParam();
  // Read before the first tap, as the reply times below are all counted from it.
  double first = tw.time();
  for (int i = 0; i < b.taps; ++i) {
    chat->AddMessage(i % 3);
    if (i + 1 < b.taps) tw.StepSeconds(static_cast<float>(b.spacing));
  }
  // When each reply's emoji pops in.
  std::vector<double> shown;
  for (int frame = 0; frame < 60 * 4; ++frame) {
    tw.Step();
    auto rows = Rows("Dino_B");
    // The + 1 skips the greeting in row 0. The loop stops at the first unanswered row, so the
    // times are recorded in row order, one per reply.
    for (size_t i = shown.size() + 1; i < rows.size() && Answered(rows[i]); ++i) shown.push_back(tw.time());
  }
  EXPECT_EQ(Rows("Dino_A").size(), static_cast<size_t>(b.taps));
  // The greeting adds one row: three quick taps with two replies give three dino rows.
  ASSERT_EQ(Rows("Dino_B").size(), static_cast<size_t>(1 + b.replies));
  ASSERT_EQ(shown.size(), static_cast<size_t>(b.replies));
  // The first reply types for 0.1-0.9 s; a gathered one starts 1 s after the first tap
  // of its burst and types for 0.5 s.
  EXPECT_GE(shown[0] - first, 0.1 - 2 * kFrame);
  EXPECT_LE(shown[0] - first, 0.9 + 3 * kFrame);
  if (b.replies == 2) {
    EXPECT_NEAR(shown[1] - first, 1.5, 3 * kFrame);
  }
}

// Three taps 0.03 s apart are over after 0.06 s, less than the shortest typing time of 0.1 s. The
// last two therefore arrive while the first reply is still being typed and share the second one.
INSTANTIATE_TEST_SUITE_P(Taps, TapBurst, ::testing::Values(Burst{1, 0, 1}, Burst{3, 0.03, 2}));

// On reveal the strip glides from its far end back to its start, one second per 500 units.
struct Glide {
  float stripWidth;
  double seconds;
  friend void PrintTo(const Glide& g, std::ostream* os) { *os << "strip " << g.stripWidth << " wide"; }
};
class StripGlide : public ChatWithDino, public ::testing::WithParamInterface<Glide> {};

TEST_P(StripGlide, OnRevealTheStripGlidesBackToItsStart) {
  stripWidth = GetParam().stripWidth;
  Open();
  // The window is 1000 wide: a 3000 strip hangs over by 2000, which takes 4 s at 500 units a
  // second, while an 800 strip fits and is clamped to 0.
  float overhang = std::max(0.0f, stripWidth - 1000);
  EXPECT_FLOAT_EQ(chat->chatContentParent->anchoredPosition().x, -overhang);
  Reveal();
  EXPECT_TRUE(tw.log().Contains("Back to zero "));
  if (GetParam().seconds > 0) {
    // Stops 0.2 s short of the end, when the strip must still be away from its start; the next 0.3
    // s carry it past the end of the glide.
    tw.StepSeconds(static_cast<float>(GetParam().seconds) - 0.2f);
    EXPECT_LT(chat->chatContentParent->anchoredPosition().x, -1.0f);
  }
  tw.StepSeconds(0.3f);
  EXPECT_NEAR(chat->chatContentParent->anchoredPosition().x, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Widths, StripGlide, ::testing::Values(Glide{3000, 4.0}, Glide{800, 0}));

}  // namespace
