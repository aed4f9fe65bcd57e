#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/art/TextFont.h"
#include "content/art/Toy.h"
#include "content/games/puzzles/PuzzlesArtList.h"
#include "content/games/puzzles/art/PuzzlesPictures.h"
#include "content/games/puzzles/art/StickerEmoji.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;
using namespace content::games::puzzles;

// A numbered dot: a white button with a purple rim. The game tints it green once joined
// and dims the ones not yet due, so it is drawn white to take any tint.
void DrawDot(cairo_t* cr, int w, int h, int label) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.4;
  DropShadow(
      cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 0, 3, 4, Color{0.2f, 0.1f, 0.35f, 0.35f});
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.5, Color::White(), Hex(0xE9E4FF));
  Outline(cr, w * 0.07, Hex(0x6A4CDB));
  cairo_new_path(cr);
  TextFont::Bold().CenteredTextPath(cr, std::to_string(label), cx, cy + 1, h * (label > 9 ? 0.36 : 0.44));
  SetColor(cr, Hex(0x3D2A8C));
  cairo_fill(cr);
}

// One piece of a picture's outline: a white capsule, tinted by the game, 9-sliced so the
// round ends keep their shape at any length.
void DrawOutlinePiece(cairo_t* cr, int w, int h) {
  const Box bar{2, 2, w - 4.0, h - 4.0};
  RoundedRectPath(cr, bar, bar.h / 2);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// A round arrow key pointing right (the left one is its mirror image).
void DrawArrow(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.42;
  ToyCircle(cr, cx, cy, r, Hex(0xFF8A3D));
  auto arrow = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx - r * 0.32, cy - r * 0.45);
    cairo_line_to(c, cx + r * 0.36, cy);
    cairo_line_to(c, cx - r * 0.32, cy + r * 0.45);
  };
  auto stroke = [&](cairo_t* c) {
    arrow(c);
    cairo_set_line_width(c, r * 0.26);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c);
  };
  DropShadow(cr, stroke, 0, 4, 4, Hex(0x8A3A00, 0.5f));
  SetColor(cr, Color::White());
  stroke(cr);
}

// The finished picture as the bake draws it.
void DrawFinished(cairo_t* cr, int w, int h, char32_t codepoint) {
  StickerEmoji(cr, codepoint, w / 2.0, h / 2.0, w * 0.86, w * 0.02);
}

struct Point {
  double x, y;
};

// Where rays from the centre last leave the picture's shape, every degree clockwise from
// the top, in pixels from the centre (y up).
std::vector<Point> Silhouette(char32_t codepoint) {
  const int side = kDotPicturePixels;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* cr = cairo_create(surface);
  DrawFinished(cr, side, side, codepoint);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  auto solid = [&](int x, int y) { return data[y * stride + x * 4 + 3] > 150; };  // premultiplied BGRA
  const double pi = 3.14159265358979323846, half = side / 2.0;
  std::vector<double> reaches;
  for (int degree = 0; degree < 360; ++degree) {
    double angle = pi / 2 - 2 * pi * degree / 360;
    double reach = half - 2;
    for (; reach > side * 0.05; reach -= 1)
      if (solid(static_cast<int>(half + std::cos(angle) * reach),
                static_cast<int>(half - std::sin(angle) * reach)))
        break;
    reaches.push_back(reach);
  }
  cairo_surface_destroy(surface);
  // Narrow notches (a tail's fork, the gap under a car) are bridged over, so the dots keep
  // their distance and the outline stays one a small hand can follow.
  constexpr int kBridge = 9;  // degrees either side
  std::vector<Point> rim;
  for (int degree = 0; degree < 360; ++degree) {
    double reach = 0;
    for (int d = -kBridge; d <= kBridge; ++d) reach = std::max(reach, reaches[(degree + d + 360) % 360]);
    double angle = pi / 2 - 2 * pi * degree / 360;
    rim.push_back({std::cos(angle) * reach, std::sin(angle) * reach});
  }
  return rim;
}

// The dots round a picture: `connections` points spread evenly along its silhouette,
// clockwise from the top, then the first again so the outline closes; in world units.
std::string TraceDots(char32_t codepoint, int connections) {
  std::vector<Point> rim = Silhouette(codepoint);
  rim.push_back(rim.front());
  std::vector<double> along{0};
  for (std::size_t i = 1; i < rim.size(); ++i)
    along.push_back(along.back() + std::hypot(rim[i].x - rim[i - 1].x, rim[i].y - rim[i - 1].y));
  const double unit = content::bake::kGamePixelsPerUnit;
  std::string out = "[";
  std::size_t segment = 1;
  for (int k = 0; k <= connections; ++k) {
    double at = along.back() * (k % connections) / connections;
    if (k % connections == 0) segment = 1;
    while (segment + 1 < along.size() && along[segment] < at) ++segment;
    double span = along[segment] - along[segment - 1];
    double t = span > 0 ? (at - along[segment - 1]) / span : 0;
    Point a = rim[segment - 1], b = rim[segment];
    if (k > 0) out += ", ";
    out += std::to_string((a.x + (b.x - a.x) * t) / unit) + ", " +
           std::to_string((a.y + (b.y - a.y) * t) / unit);
  }
  return out + "]";
}

}  // namespace

void RegisterDotPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  for (int n = 1; n <= static_cast<int>(DotPictures().size()); ++n) {
    const PuzzlePicture picture = DotPictures()[n - 1];
    r.RegisterPicture(DotPictureAddress(n), sprites, {kDotPicturePixels, kDotPicturePixels},
                      [picture](cairo_t* c, int w, int h) { DrawFinished(c, w, h, picture.codepoint); });
    content::bake::BakeEntry places;
    places.address = DotPlacesAddress(n);
    places.labels = {"Json"};
    places.type = "TextAsset";
    places.path = "Json/" + DotPlacesAddress(n);
    places.cost = 2;
    places.write = [picture, n](const std::string& file, std::string& error) {
      FILE* f = std::fopen(file.c_str(), "w");
      if (!f) {
        error = "cannot write " + file;
        return false;
      }
      std::string text = TraceDots(picture.codepoint, DotConnections(n));
      std::fwrite(text.data(), 1, text.size(), f);
      return std::fclose(f) == 0;
    };
    r.Add(std::move(places));
  }
  for (int label = 1; label <= kMaxDotNumber; ++label)
    r.RegisterPicture(DotAddress(label), sprites, {kDotPixels, kDotPixels},
                      [label](cairo_t* c, int w, int h) { DrawDot(c, w, h, label); });
  r.RegisterPicture("JoinTheDots_Line.png", sprites, {96, 32}, DrawOutlinePiece,
                    SpriteSettings{.border = SpriteBorder{16, 0, 16, 0}});
  r.RegisterPicture("JoinTheDots_Arrow.png", sprites, {220, 220}, DrawArrow);
  r.RegisterPicture("JoinTheDots_ArrowBack.png", sprites, {220, 220}, [](cairo_t* c, int w, int h) {
    cairo_translate(c, w, 0);
    cairo_scale(c, -1, 1);
    DrawArrow(c, w, h);
  });
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture(
      "UpperPanel_JoinTheDots.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Hex(0xFFFFFF), Hex(0xFFD6EC), 0)); }, bar);
}

}  // namespace content::art
