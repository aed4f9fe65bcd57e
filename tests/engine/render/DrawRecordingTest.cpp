// Frames held back and fingerprinted (still frames), and draws left out because they
// cannot change a pixel.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu {
namespace {

// Tests run on the null device, which keeps a list of draws and counters the cases can compare, so
// a draw that was dropped, held back or stripped of its blending shows up as a number. The first
// group records frames between BeginRecording and EndRecording, where true carries the frame out
// and false discards it, and reads the fingerprint while the frame is still held. The second
// issues single draws without recording and expects those with no effect to be counted as
// invisible. The last records layered draws and checks which survive once the frame is carried
// out.
constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};

// Corners run round the square from the origin, the order kQuad relies on for two triangles that
// share the diagonal from corner 0 to corner 2. Texture coordinates span 0 to 1 whatever the size.
std::vector<Vertex> Quad(Color color, float size = 8) {
  return {{{0, 0, 0}, {0, 0}, color},
          {{size, 0, 0}, {1, 0}, color},
          {{size, size, 0}, {1, 1}, color},
          {{0, size, 0}, {0, 1}, color}};
}

class Recording : public ::testing::Test {
 protected:
  // Declared first because the texture's initialiser calls it; members are initialised in this
  // order.
  std::unique_ptr<NullDevice> device = NullDevice::Create({Backend::Null, 16, 16});
  std::shared_ptr<Texture> texture = device->CreateTexture(2, 2);
  Material material{shaders::kSpritesDefault};

  // The projection maps one unit to one pixel of the 16x16 window, so the default quad of size 8
  // covers a quarter of it.
  void SetUp() override {
    material.SetMainTexture(texture);
    device->SetViewProjection(Mat4::Ortho(0, 16, 0, 16, -1, 1));
  }
  void DrawScene(Color color = Color::White()) {
    device->Clear(Color::Black());
    auto quad = Quad(color);
    device->DrawVertices(quad, kQuad, material);
  }
  void DrawFrame() {
    device->BeginRecording();
    DrawScene(Color{0, 0, 1, 1});
    device->EndRecording(true);
  }
  // Runs the change inside the recording, ahead of the scene, so the print covers the frame as
  // changed. The print is read before EndRecording(false) drops the frame. What a change does to
  // the fixture's material or texture outlasts the call.
  std::uint64_t Fingerprint(const std::function<void()>& change) {
    device->BeginRecording();
    change();
    DrawScene();
    std::uint64_t print = device->RecordedFingerprint();
    device->EndRecording(false);
    return print;
  }
};

TEST_F(Recording, HeldBackUntilCarriedOutAndDroppedOtherwise) {
  device->BeginRecording();
  DrawScene();
  EXPECT_TRUE(device->Draws().empty());
  EXPECT_EQ(device->Submissions(), 0u);
  // Dropping the frame must leave the counters alone too: the 2 submissions expected further down
  // are the clear and the draw of the second scene only.
  device->EndRecording(false);
  EXPECT_TRUE(device->Draws().empty());
  EXPECT_FALSE(device->Recording());

  device->BeginRecording();
  DrawScene(Color{1, 0, 0, 1});
  device->SetViewport({0, 0, 4, 4});  // state after the draws must not leak into them
  device->EndRecording(true);
  ASSERT_EQ(device->Draws().size(), 1u);
  EXPECT_EQ(device->FrameStats().clears, 1);
  EXPECT_EQ(device->Submissions(), 2u);
  // The viewport set while recording is still the device's current one after the frame is carried
  // out.
  EXPECT_EQ(device->Viewport(), (IntRect{0, 0, 4, 4}));
  Image frame = device->ReadPixels(nullptr);
  EXPECT_EQ(frame.At(1, 1).a, 255);  // the clear reached the frame's pixels
}

TEST_F(Recording, AReadBackCarriesOutWhatIsHeldAndEndsTheRecording) {
  device->BeginRecording();
  device->Clear(Color{0, 1, 0, 1});
  Image frame = device->ReadPixels(nullptr);
  // No EndRecording here: the read-back itself must finish the recording, or the pixels would lack
  // the green clear.
  EXPECT_FALSE(device->Recording());
  EXPECT_EQ(frame.At(3, 3).g, 255);
}

// A game's largest frames grow the recorder's buffers; a change of screen gives them back,
// never while a frame is being recorded, and the frames after draw as before.
TEST_F(Recording, GivesBackWhatALargeFrameGrewAndRecordsAsBeforeAfterwards) {
  DrawFrame();
  const Image before = device->ReadPixels(nullptr);
  device->BeginRecording();
  device->Clear(Color::Black());
  // Sizes cycle through 8, 9 and 10, so neighbouring draws never share the same vertices. The 2000
  // quads hold 8000 vertices, far beyond the 4 of DrawFrame.
  for (int i = 0; i < 2000; ++i) device->DrawVertices(Quad(Color{1, 0, 0, 1}, 8.0f + i % 3), kQuad, material);
  const std::size_t grown = device->FrameCapacityBytes();
  device->ReleaseFrameCapacity();  // mid-recording: left alone
  EXPECT_EQ(device->FrameCapacityBytes(), grown);
  device->EndRecording(true);

  // The same call that did nothing during the recording now has to bring the capacity below a
  // tenth of its peak.
  device->ReleaseFrameCapacity();
  EXPECT_LT(device->FrameCapacityBytes(), grown / 10);
  DrawFrame();
  // DrawFrame clears first, so nothing red from the large frame may remain and every byte must
  // match the earlier picture.
  EXPECT_EQ(device->ReadPixels(nullptr).rgba, before.rgba);
}

TEST_F(Recording, TheFingerprintFollowsEveryInputOfThePicture) {
  std::uint64_t base = Fingerprint([] {});
  // An unchanged frame must give the same print again; otherwise the inequalities below would pass
  // even for a print that differs every time.
  EXPECT_EQ(Fingerprint([] {}), base);
  struct Change {
    const char* what;
    std::function<void()> change;
  };
  // Four opaque red RGBA pixels, the full content of the 2x2 texture.
  std::vector<std::uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  Change changes[] = {
      {"viewport",
       [&] {
         device->SetViewport({0, 0, 8, 8});
       }},
      {"view-projection", [&] { device->SetViewProjection(Mat4::Ortho(0, 32, 0, 32, -1, 1)); }},
      {"material colour",
       [&] {
         material.SetColor("_Color", Color{1, 1, 1, 0.5f});
       }},
      {"blend mode", [&] { material.SetBlendMode(BlendMode::Additive); }},
      {"texture pixels", [&] { texture->Update(red); }},
      {"texture sampling", [&] { texture->SetFilter(TextureFilter::Point); }},
      {"render target", [&] { device->SetRenderTarget(device->CreateRenderTarget(16, 16)); }},
  };
  for (Change& c : changes) {
    std::uint64_t print = Fingerprint(c.change);
    EXPECT_NE(print, base) << c.what;
    // Changes to the material and texture pile up, so each print is compared with the one just
    // before it, not with the first. That ties a failure to the change named in the message.
    base = print;
  }
  device->BeginRecording();
  device->Clear(Color::Black());
  // Size 9 instead of 8, drawn by hand because DrawScene fixes the size.
  auto moved = Quad(Color::White(), 9);
  device->DrawVertices(moved, kQuad, material);
  EXPECT_NE(device->RecordedFingerprint(), base) << "vertices";
  device->EndRecording(false);
}

struct TraceCase {
  const char* name;
  const char* shader;
  float vertexAlpha;
  float colorAlpha;
  // May be empty, in which case the material keeps the shader's own blending and stencil state.
  std::function<void(Material&)> setUp;
  // False means the draw must be skipped and counted in invisibleDraws instead of drawCalls.
  bool drawn;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class ZeroAlpha : public ::testing::TestWithParam<TraceCase> {};

TEST_P(ZeroAlpha, DrawsThatCannotChangeAPixelAreLeftOut) {
  const TraceCase& c = GetParam();
  auto device = NullDevice::Create({Backend::Null, 16, 16});
  Material material(c.shader);
  // The std::string makes this compare text, not pointers. The additive particle shader takes its
  // colour under another property name than the rest.
  material.SetColor(c.shader == std::string(shaders::kParticlesAdditive) ? "_TintColor" : "_Color",
                    Color{1, 1, 1, c.colorAlpha});
  if (c.setUp) c.setUp(material);
  auto quad = Quad(Color{1, 1, 1, c.vertexAlpha});
  device->DrawVertices(quad, kQuad, material);
  EXPECT_EQ(device->FrameStats().drawCalls, c.drawn ? 1 : 0);
  EXPECT_EQ(device->FrameStats().invisibleDraws, c.drawn ? 0 : 1);
}

// With ordinary alpha blending, alpha 0 leaves the destination as it was, so the draw can go.
// Alpha 0.01 must stay: white over black still adds about 2.5 of 255. Opaque, multiply,
// premultiplied and reverse-subtract draws can alter pixels even at alpha 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroAlpha,
    ::testing::Values(TraceCase{"clear_vertices", shaders::kSpritesDefault, 0, 1, nullptr, false},
                      TraceCase{"clear_tint", shaders::kSpritesDefault, 1, 0, nullptr, false},
                      TraceCase{"clear_colour", shaders::kUnlitColor, 1, 0,
                                [](Material& m) { m.SetBlendMode(BlendMode::Alpha); }, false},
                      TraceCase{"opaque_clear_colour", shaders::kUnlitColor, 1, 0, nullptr, true},
                      TraceCase{"clear_particles", shaders::kParticlesAdditive, 0, 1, nullptr, false},
                      TraceCase{"seen", shaders::kSpritesDefault, 0.01f, 1, nullptr, true},
                      TraceCase{"mask_writes_stencil", shaders::kSpritesDefault, 0, 1,
                                [](Material& m) {
                                  // The colour is invisible, but the stencil write affects later
                                  // masked draws, so the draw has to stay.
                                  m.SetStencil({StencilMode::WriteMask, 1});
                                },
                                true},
                      TraceCase{"multiply", shaders::kSpritesDefault, 0, 1,
                                [](Material& m) { m.SetBlendMode(BlendMode::Multiply); }, true},
                      TraceCase{"premultiplied_keeps_colour", shaders::kSpritesDefault, 0, 1,
                                [](Material& m) { m.SetBlendMode(BlendMode::Premultiplied); }, true},
                      TraceCase{"eraser", shaders::kSpritesDefault, 0, 1,
                                [](Material& m) { m.SetBlendOp(BlendOp::ReverseSubtract); }, true},
                      TraceCase{"opaque_shader", shaders::kUnlitTexture, 0, 0, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::gpu

namespace engine::gpu {
namespace {

// A frame of three draws: something under, a picture over the whole window, a sprite on top.
// The picture hides what lies under it (left out) and is drawn without blending when it is
// opaque everywhere; any doubt keeps everything.
struct CoverCase {
  const char* name;
  // Called while recording, after the under draw and before the cover, so device state set here
  // applies to the cover and the sprite on top.
  std::function<void(Device&, Material& cover, std::vector<Vertex>& quad)> change;
  // True expects three draws in the list, false two.
  bool underDrawn;
  bool coverSolid;  // opaque everywhere, so drawn without blending even where it hides nothing
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class Covering : public ::testing::TestWithParam<CoverCase> {};

// Every byte starts at 200, then each fourth is replaced: Pixels(4, 254) gives 16 bytes with 254
// at indexes 3, 7, 11 and 15.
std::vector<std::uint8_t> Pixels(int count, std::uint8_t alpha) {
  std::vector<std::uint8_t> p(static_cast<std::size_t>(count) * 4, 200);
  for (int i = 0; i < count; ++i) p[i * 4 + 3] = alpha;
  return p;
}

TEST_P(Covering, APictureOverTheWholeWindowHidesWhatLiesUnder) {
  const CoverCase& c = GetParam();
  auto device = NullDevice::Create({Backend::Null, 16, 16});
  device->SetViewProjection(Mat4::Ortho(0, 16, 0, 16, -1, 1));
  Material under{shaders::kSpritesDefault}, cover{shaders::kSpritesDefault}, top{shaders::kSpritesDefault};
  // A draw that only tests the stencil may still be left out when something covers it.
  under.SetStencil({StencilMode::InsideMask, 1});
  cover.SetMainTexture(device->CreateTexture(2, 2, Pixels(4, 255)));
  top.SetMainTexture(device->CreateTexture(2, 2, Pixels(4, 128)));
  std::vector<Vertex> quad = Quad(Color::White(), 16);
  device->BeginRecording();
  device->Clear(Color::Black());
  device->DrawVertices(Quad(Color::White(), 16), kQuad, under);
  c.change(*device, cover, quad);
  device->DrawVertices(quad, kQuad, cover);
  device->DrawVertices(Quad(Color::White(), 4), kQuad, top);
  device->EndRecording(true);

  const auto& draws = device->Draws();
  // An assertion that stops the test, because the index below needs at least two draws.
  ASSERT_EQ(draws.size(), c.underDrawn ? 3u : 2u);
  // The top sprite is always last, so the cover is second from the end: index 0 of two draws or 1
  // of three.
  const DrawRecord& drawnCover = draws[draws.size() - 2];
  EXPECT_EQ(drawnCover.state.blend == BlendMode::Opaque, c.coverSolid);
  EXPECT_EQ(draws.back().state.blend, BlendMode::Alpha);  // the half-clear sprite on top keeps blending
}

// The two expectations are separate: a cover that is short of the edge, turned or scissored is
// still opaque and loses its blending, yet hides too little for the under draw to go.
INSTANTIATE_TEST_SUITE_P(
    Cases, Covering,
    ::testing::Values(
        CoverCase{"opaque_picture", [](Device&, Material&, std::vector<Vertex>&) {}, false, true},
        CoverCase{"bigger_than_the_window",
                  [](Device&, Material&, std::vector<Vertex>& q) {
                    // Maps 0 to -8 and 16 to 24, so the quad overshoots the window by 8 on every
                    // side.
                    for (Vertex& v : q) v.position = Vec3{v.position.x * 2 - 8, v.position.y * 2 - 8, 0};
                  },
                  false, true},
        CoverCase{"half_clear_texture",
                  [](Device& d, Material& m, std::vector<Vertex>&) {
                    // One step below 255 is already enough to count as see-through.
                    m.SetMainTexture(d.CreateTexture(2, 2, Pixels(4, 254)));
                  },
                  true, false},
        CoverCase{"texture_updated_with_a_hole",
                  [](Device&, Material& m, std::vector<Vertex>&) {
                    // One texel of four turns clear after the texture was created opaque, so
                    // opacity worked out at creation must not be reused.
                    m.MainTexture()->UpdateRegion({0, 0, 1, 1}, Pixels(1, 0));
                  },
                  true, false},
        CoverCase{"faded_tint",
                  [](Device&, Material& m, std::vector<Vertex>&) {
                    m.SetColor("_Color", {1, 1, 1, 0.9f});
                  },
                  true, false},
        CoverCase{"faded_vertex", [](Device&, Material&, std::vector<Vertex>& q) { q[2].color.a = 0.5f; },
                  true, false},
        CoverCase{"short_of_the_edge",
                  [](Device&, Material&, std::vector<Vertex>& q) { q[1].position.x = 15; }, true, true},
        CoverCase{"turned",
                  [](Device&, Material&, std::vector<Vertex>& q) {
                    // A diamond whose bounding box, -4 to 20, contains the window although its
                    // shape does not. It reaches 12 from the centre (8, 8) in summed x and y
                    // distance, while the corner (0, 0) is 16 away.
                    q[0].position = {-4, 8, 0}, q[1].position = {8, -4, 0};
                    q[2].position = {20, 8, 0}, q[3].position = {8, 20, 0};
                  },
                  true, true},
        CoverCase{"scissored",
                  [](Device& d, Material&, std::vector<Vertex>&) {
                    d.SetScissor(IntRect{0, 0, 8, 8});
                  },
                  true, true},
        CoverCase{"window_read_in_between",
                  [](Device& d, Material&, std::vector<Vertex>&) {
                    // The copy takes the window's content with the under draw in it, so a later
                    // cover cannot make that draw needless.
                    auto copy = d.CreateRenderTarget(16, 16);
                    d.Blit(nullptr, copy.get());
                  },
                  true, false},
        CoverCase{"multiplied",
                  [](Device&, Material& m, std::vector<Vertex>&) { m.SetBlendMode(BlendMode::Multiply); },
                  true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Covering, WhatIsDrawnIntoATargetBeforeItIsSampledStays) {
  auto device = NullDevice::Create({Backend::Null, 16, 16});
  auto target = device->CreateRenderTarget(16, 16);
  Material paint{shaders::kSpritesDefault}, cover{shaders::kSpritesDefault}, show{shaders::kSpritesDefault};
  cover.SetMainTexture(device->CreateTexture(2, 2, Pixels(4, 255)));
  show.SetMainTexture(target->ColorTexture());
  device->BeginRecording();
  device->SetRenderTarget(target);
  device->SetViewProjection(Mat4::Ortho(0, 16, 0, 16, -1, 1));
  device->DrawVertices(Quad(Color::White(), 16), kQuad, paint);  // read by `show` below
  device->SetRenderTarget(nullptr);
  device->SetViewProjection(Mat4::Ortho(0, 16, 0, 16, -1, 1));
  device->DrawVertices(Quad(Color::White(), 16), kQuad, show);
  device->SetRenderTarget(target);
  device->SetViewProjection(Mat4::Ortho(0, 16, 0, 16, -1, 1));
  // Covers the whole target and would hide the first draw, had the window not already sampled it
  // in between.
  device->DrawVertices(Quad(Color::White(), 16), kQuad, cover);
  device->EndRecording(true);
  EXPECT_EQ(device->Draws().size(), 3u);
}

}  // namespace
}  // namespace engine::gpu
