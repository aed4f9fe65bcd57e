/*
 * Checks how a font is found, opened and drawn. A path that can't be opened must still give a
 * usable font, a locator must prefer its bundled folder to the system, and a glyph's bitmap must
 * agree with its metrics. The font files used as input are made in the test's temporary folder,
 * and the tests need a default face on the system.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TextTestSupport.h"
#include "engine/text/Font.h"

namespace engine::text {
namespace {

// A missing file and a file that is not a font both end in the default face and a log line.
TEST(FontTest, UnopenableFileIsLoggedAndTheDefaultFaceStandsIn) {
  std::string dir = ::testing::TempDir() + "/text_font_test_garbage";
  std::filesystem::create_directories(dir);
  std::string garbage = dir + "/Broken.ttf";
  std::FILE* f = std::fopen(garbage.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("not a font", f);
  std::fclose(f);

  for (const std::string& path : {std::string("/nonexistent/Fancy.ttf"), garbage}) {
    SCOPED_TRACE(path);
    // A new recorder for each path, so each has to produce its own warning.
    testing::LogRecorder log;
    std::shared_ptr<Font> font = Font::Open(path, 24);
    ASSERT_TRUE(font);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {path}));
    EXPECT_TRUE(font->IsLoaded());
    EXPECT_TRUE(font->IsFallback());
    EXPECT_EQ(font->Path(), FontLocator::Shared().DefaultFont(FontStyle::Regular));
    EXPECT_GT(font->Advance(U'A', 24), 0);
  }
}

TEST(FontTest, BundledFolderIsSearchedBeforeTheSystem) {
  std::string dir = ::testing::TempDir() + "/text_font_test_bundle";
  std::filesystem::create_directories(dir);
  std::string system = FontLocator::Shared().DefaultFont(FontStyle::Regular);
  ASSERT_FALSE(system.empty());
  // A copy of the system's face stands in for a bundled one. Overwriting lets the test run again
  // when the folder is still there.
  std::filesystem::copy_file(system, dir + "/DejaVuSans.ttf",
                             std::filesystem::copy_options::overwrite_existing);

  // A locator of its own, so the folder set below does not reach the shared one that other tests
  // use.
  FontLocator locator;
  EXPECT_EQ(locator.DefaultFont(FontStyle::Regular), system);
  locator.SetBundledFolder(dir);
  EXPECT_EQ(locator.DefaultFont(FontStyle::Regular), dir + "/DejaVuSans.ttf");
  EXPECT_EQ(locator.Find("NoSuchFont.ttf"), "");
}

TEST(FontTest, GlyphBitmapsAreWhiteCoverageMatchingTheMetrics) {
  std::shared_ptr<Font> font = testing::OpenInterfaceFont(32);
  GlyphBitmap g = font->RenderGlyph(U'g', 32);
  ASSERT_GT(g.width, 0);
  ASSERT_GT(g.height, 0);
  // The bearing is the height of the box's top above the baseline, so taking away the height gives
  // its bottom: a top at 17 with a height of 24 ends at -7.
  EXPECT_LT(g.bearingY - g.height, 0) << "the tail of a g hangs below the baseline";
  EXPECT_GT(g.bearingY, 0);
  EXPECT_FALSE(g.color);
  int inked = 0;
  for (std::size_t i = 0; i < g.rgba.size(); i += 4) {
    // Colour is white even where nothing is inked; the shape is in alpha alone.
    EXPECT_EQ(g.rgba[i], 255);
    inked += g.rgba[i + 3] > 0;
  }
  EXPECT_GT(inked, g.width * g.height / 5);
  // Ink reaches every edge of the box: the crop found the glyph rather than a window beside it.
  auto rowHasInk = [&](int y) {
    for (int x = 0; x < g.width; ++x)
      if (g.rgba[(static_cast<std::size_t>(y) * g.width + x) * 4 + 3]) return true;
    return false;
  };
  EXPECT_TRUE(rowHasInk(0));
  EXPECT_TRUE(rowHasInk(g.height - 1));

  // A space has no pixels to draw but must still move the pen on.
  GlyphBitmap space = font->RenderGlyph(U' ', 32);
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.advance, 0);
}

}  // namespace
}  // namespace engine::text
