// Every game, entered from the list and left through the frame's back button, lets go of
// everything it loaded: once the list is back, the catalogue holds what the list held
// before the game. A picture, sound or template still held here is memory the rest of the
// run keeps (a persistent player still holding the game's music, a static that kept a
// sprite, a listener that kept a game object's assets alive).
#include <algorithm>
#include <iterator>

#include "ShellFixture.h"
#include "app/shell/ReceivedCallingManager.h"
#include "content/data/AllGames.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/Texture.h"
#include "tests/kit/BakedContent.h"

using namespace engine;
using namespace shelltest;

namespace {

struct LeavingGames : ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    gametest::UseBakedContent(tw);
  }

  std::vector<std::string> Held() {
    AssetCatalog::Current().UnloadUnusedAssets();
    return AssetCatalog::Current().HeldAddresses();
  }

  static std::string Extra(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<std::string> extra;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(extra));
    std::string text;
    for (const auto& address : extra) text += " " + address;
    return text;
  }

  // Chooses the game on the list, plays it for a while (its music starts, its screen
  // builds what it builds), and goes back to the list.
  void PlayAndLeave(const std::string& game) {
    auto* list = SelectionScreenHandler::instance();
    ASSERT_NE(list, nullptr) << game;
    list->ChooseGame(game);
    ASSERT_TRUE(StepUntil([] { return GameScreenHandler::IsGameSceneRevealed(); }, 6)) << game;
    tw.StepSeconds(4);
    ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("GameFrame/BackButton") != nullptr; }, 30)) << game;
    Press("GameFrame/BackButton");
    ASSERT_TRUE(StepUntil([this] { return InScene(content::scenes::kSelectionSceneIndex); }, 6)) << game;
    // What the renderer keeps for a while in case the screen wants it again goes after
    // kPostIdleFrames (the glow's targets, programs the list does not draw with).
    tw.StepSeconds(1.5f * RenderSystem::kPostIdleFrames / 60);
  }
};

TEST_F(LeavingGames, EveryGameLeavesNothingItLoadedHeldOnceTheListIsBack) {
  OpenSelectionScene(false);
  // The incoming call would load its own clips on the list while a game is being left.
  ReceivedCallingManager::instance()->doRecieveCall = false;
  tw.StepSeconds(2);
  const std::vector<std::string> list = Held();
  // Textures made outside the catalogue too: render targets, glyph pages, painted canvases.
  const std::size_t textures = gpu::Texture::LiveCount();
  ASSERT_FALSE(list.empty());
  for (const auto& game : content::data::AllGames()) {
    PlayAndLeave(game.name);
    if (HasFatalFailure()) return;
    ReceivedCallingManager::instance()->doRecieveCall = false;
    EXPECT_EQ(Extra(list, Held()), "") << game.name << " left these held";
    EXPECT_EQ(gpu::Texture::LiveCount(), textures) << game.name << " left textures alive";
  }
}

}  // namespace
