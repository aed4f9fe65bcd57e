/*
 * Drives the painting screen's tool panel the way its buttons would and checks what reaches the
 * brush, the paint layers, the saved thumbnail and the photo gallery. Most tests first build the
 * panel, whose Start selects the pencil, and then call its click handlers directly. The panel
 * keeps the chosen colour apart from the brush's own colour, so a tool may change one without
 * losing the other. Palette order, colour reading and file naming are tested without a panel.
 */
#include <ctime>

#include "PaintingFixture.h"
#include "app/games/painting/ColorPaletteListSO.h"
#include "app/games/painting/ColorPlateScript.h"
#include "app/games/painting/MagniFierCaster.h"
#include "app/games/painting/RightPanelItems.h"
#include "engine/platform/FakePhotoGallery.h"
#include "engine/render/gpu/Png.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace paintingtest {

class PaintingLevels : public PaintingTest {
 protected:
  RightPanelItems* panel = nullptr;

  engine::Button* Tool(const std::string& name) {
    auto* go = engine::GameObject::Create(name, nullptr, true);
    go->AddComponent<engine::Image>();
    return go->AddComponent<engine::Button>();
  }
  // Buttons and controllers are assigned before the step because that step runs the panel's Start,
  // which already selects a tool and highlights its button.
  void MakePanel() {
    auto* go = engine::GameObject::Create("Panel", nullptr, true);
    panel = go->AddComponent<RightPanelItems>();
    panel->pencilBtn = Tool("Pencil");
    panel->brushBtn = Tool("Brush");
    panel->fillBtn = Tool("Fill");
    panel->patternBtn = Tool("Pattern");
    panel->glitterBtn = Tool("Glitter");
    panel->eraserBtn = Tool("Eraser");
    panel->brushController = brush;
    panel->historyController = history;
    tw.Step();  // Start: the pencil
  }
  // A flat 64 x 64 sprite with no texture; its pixels are held in memory so that palette code can
  // read the colour from them.
  static std::shared_ptr<engine::Sprite> Swatch(const std::string& name, engine::gpu::Pixel p) {
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 64, 64});
    sprite->name = name;
    sprite->pixels = std::make_shared<const engine::gpu::Image>(64, 64, p);
    return sprite;
  }
};

TEST_F(PaintingLevels, TheGalleryFileIsNamedByTheLocalTime) {
  // In std::tm years count from 1900 and months from 0, so month 2 is March and gives "03". Single
  // digits must be padded: minute 7 becomes "07".
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  EXPECT_EQ(PaintableScreenshot::GalleryFileName(t), "20240305T140709.png");
}

TEST_F(PaintingLevels, PaletteColoursFollowTheSpritesNumbersNotTheirSpelling) {
  // Sorted as text the names would come out 1, 10, 2; sorted as numbers they are 1, 2, 10.
  std::vector<std::shared_ptr<engine::Sprite>> sprites = {
      Swatch("10", {0, 0, 255, 255}), Swatch("1", {0, 255, 0, 255}), Swatch("2", {255, 0, 0, 255})};
  RightPanelItems::SortByNumber(sprites);
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[0]->name, "1");
  EXPECT_EQ(sprites[1]->name, "2");
  EXPECT_EQ(sprites[2]->name, "10");

  // Colour i of the list is read from the sprite named "i".
  ColorPaletteListSO list;
  // "1" is listed before "0" on purpose: taking the colours in list order would put green at index
  // 0, where red is expected.
  list.spriteAtlas = {Swatch("1", {0, 255, 0, 255}), Swatch("0", {255, 0, 0, 255})};
  list.LoodTheColorsFromAtlas();
  ASSERT_EQ(list.colorPaletteList.size(), 2u);
  EXPECT_EQ(engine::gpu::Pixel::FromColor(list.colorPaletteList[0]), (engine::gpu::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(engine::gpu::Pixel::FromColor(list.colorPaletteList[1]), (engine::gpu::Pixel{0, 255, 0, 255}));
  EXPECT_TRUE(tw.log().Contains("called: "));
}

TEST_F(PaintingLevels, ToolsSetTheBrushAndHighlightTheirButton) {
  MakePanel();
  EXPECT_EQ(brush->BrushType(), BrushType::Stroke);
  EXPECT_EQ(brush->BrushScale(), panel->pencilScale);
  EXPECT_EQ(panel->currentSelected(), &panel->pencilBtn->transform());
  EXPECT_EQ(brush->BrushColor(), (engine::Color{1, 0, 0, 1}));  // red to start

  // With the first flag false the call switches tool and the second flag picks which: false gives
  // the brush here, true gives the fill further down.
  panel->OnPencilColorPaletteClicked(false, false);
  EXPECT_EQ(brush->BrushScale(), panel->brushScale);
  EXPECT_EQ(panel->currentSelected(), &panel->brushBtn->transform());

  panel->OnPatternAndGlitterButtonClicked(true);
  EXPECT_EQ(brush->BrushType(), BrushType::Pattern);
  EXPECT_EQ(brush->BrushColor(), engine::Color::White());
  EXPECT_EQ(panel->currentSelected(), &panel->patternBtn->transform());

  // Colour and tool stay apart: applying the colour keeps the pattern and its button...
  panel->currentColor = {0, 0, 1, 1};
  panel->OnPencilColorPaletteClicked(true, true);
  EXPECT_EQ(brush->BrushType(), BrushType::Pattern);
  EXPECT_EQ(panel->currentSelected(), &panel->patternBtn->transform());
  EXPECT_EQ(brush->BrushColor(), (engine::Color{0, 0, 1, 1}));

  // ...and the pencil after a glitter comes back with the chosen colour.
  panel->OnPatternAndGlitterButtonClicked(false);
  // White goes to the brush only; the panel's currentColor stays blue, which is how the next call
  // can bring blue back.
  EXPECT_EQ(brush->BrushColor(), engine::Color::White());
  panel->OnPencilColorPaletteClicked(true, false);
  EXPECT_EQ(brush->BrushColor(), (engine::Color{0, 0, 1, 1}));

  panel->OnPencilColorPaletteClicked(false, true);
  EXPECT_EQ(brush->BrushType(), BrushType::Fill);
  panel->OnEraserButtonClicked();
  EXPECT_EQ(brush->BrushType(), BrushType::Eraser);
  EXPECT_EQ(brush->BrushScale(), panel->eraserScale);
  // The highlight is animated, so the scales are read after 0.6 s. By then the eraser button has
  // grown to scaleValue and the fill button, selected just before, is back at 1.
  tw.StepSeconds(0.6f);
  EXPECT_NEAR(panel->eraserBtn->transform().localScale().x, RightPanelItems::scaleValue, 1e-3f);
  EXPECT_NEAR(panel->fillBtn->transform().localScale().x, 1, 1e-3f);
}

TEST_F(PaintingLevels, TheLensChoosesWhatPassesUnderIt) {
  MakePanel();
  auto* go = engine::GameObject::Create("Plate", nullptr, true);
  auto* plate = go->AddComponent<ColorPlateScript>();
  plate->Init({0, 0.5f, 0, 1}, nullptr);
  // The event is static and belongs to no panel, so the panel must exist first in order to hear
  // it.
  MagniFierCaster::OnColorPlateSelcted.Invoke(plate);
  EXPECT_EQ(panel->currentColor, (engine::Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(brush->BrushColor(), (engine::Color{0, 0.5f, 0, 1}));

  // The plate's type decides what a selection changes: the first plate set the colour, this one
  // sets the pattern texture from its sprite.
  plate->myPallateType = MyPallateType::Glitter;
  plate->Init(engine::Color::White(), Swatch("Gold", {200, 160, 20, 255}));
  MagniFierCaster::OnColorPlateSelcted.Invoke(plate);
  EXPECT_EQ(brush->PatternTexture(), plate->mySprite);
}

TEST_F(PaintingLevels, DeleteClearsEveryPartAndUndoBringsTheStrokeBack) {
  MakePanel();
  Paintable* a = Part("A", {-1.5f, 0, 0});
  Paintable* b = Part("B", {1.5f, 0, 0});
  // The delete button works on the parts listed here, so both are handed over before it is
  // clicked.
  panel->myPaintable = {a, b};
  brush->SetBrushType(BrushType::Fill);
  Press(a);
  Press(b);
  panel->OnDeleteBtnClicked();
  EXPECT_TRUE(Uniform(a, {0, 0, 0, 0}));
  EXPECT_TRUE(Uniform(b, {0, 0, 0, 0}));
  panel->OnUndoBtnClicked();
  EXPECT_TRUE(Uniform(b, {0, 0, 0, 0}));  // the layer before b's stroke
}

TEST_F(PaintingLevels, FinishingSavesToTheAlbumAndLeavesAThumbnail) {
  // The fake gallery is installed before finishing so that the save lands in it; the returned
  // reference lets the test look at what was stored.
  auto& gallery = engine::platform::Services::Install(std::make_unique<engine::platform::FakePhotoGallery>());
  MakePanel();
  Paintable* a = Part("A", {});
  brush->SetBrushType(BrushType::Fill);
  Press(a);
  panel->thumbnailFolder = "Cats/Kitten";
  panel->thumbnailName = "Kitten";
  panel->OnCompleteButtonClicked();
  EXPECT_TRUE(std::filesystem::exists(data.path / "Cats" / "Kitten" / "Kitten.png"));
  auto thumbnail = PaintableScreenshot::Load("Cats/Kitten", "Kitten");
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->rect.width, PaintableScreenshot::kFileSize);
  // A picture that was not saved loads as null, which callers can use to tell unfinished pictures
  // from finished ones.
  EXPECT_EQ(PaintableScreenshot::Load("Cats/Puppy", "Puppy"), nullptr);

  ASSERT_EQ(gallery.SavedImages().size(), 1u);
  const auto& saved = gallery.SavedImages().front();
  EXPECT_EQ(saved.album, "Tossip");
  // The name holds the time of the run, so its text cannot be foretold; its length can: 8 date
  // digits, a T, 6 time digits and ".png" make 19.
  EXPECT_EQ(saved.fileName.size(), std::string("20240305T140709.png").size());
  auto picture = engine::gpu::DecodePng(saved.bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 540);  // the screen's size
  EXPECT_EQ(picture->height, 960);
}

TEST_F(PaintingLevels, AFailedGallerySaveIsOnlyLogged) {
  auto& gallery = engine::platform::Services::Install(std::make_unique<engine::platform::FakePhotoGallery>());
  // From here on the gallery refuses saves. Finishing must still return normally and leave a line
  // in the log.
  gallery.SetFailure("no permission");
  MakePanel();
  panel->OnCompleteButtonClicked();
  EXPECT_TRUE(tw.log().Contains("Unable to take screenshot"));
}

}  // namespace paintingtest
