#pragma once
// The colouring pictures, as plain shapes: each picture is a set of parts (the areas a
// child colours, later parts lying over earlier ones) and a few detail lines. The bake
// draws one sprite per part and one outline sprite per picture from these; the templates
// place the same parts. Coordinates are on a 1000 x 1000 canvas, y running down.
#include <string>
#include <vector>

namespace content::games::painting {

struct Point {
  float x = 0, y = 0;
};

enum class ShapeKind { Ellipse, RoundRect, Polygon, Star, Heart };

struct Shape {
  ShapeKind kind = ShapeKind::Ellipse;
  // Ellipse, Star, Heart: centre (x, y) and radii (w, h). RoundRect: box corner (x, y),
  // size (w, h), corner radius r. Polygon: points, rounded by r.
  float x = 0, y = 0, w = 0, h = 0, r = 0;
  float turn = 0;  // degrees, ellipses and stars
  std::vector<Point> points;
};

struct Part {
  std::string name;
  std::vector<Shape> shapes;  // their union is the part
  bool insideFirst = false;   // cut to the picture's first part (stripes on an egg)
};

struct Detail {
  std::vector<Point> line;  // an open stroke (a smile, a whisker)
  bool dot = false;         // a filled dot at line[0] of radius line[1].x instead
};

struct PaintPicture {
  std::string category;  // a PaintingLevelName member name
  std::string name;
  std::vector<Part> parts;
  std::vector<Detail> details;
};

// The nine categories in order, each with its pictures.
const std::vector<std::string>& PictureCategories();
const std::vector<PaintPicture>& PaintPictures();
std::vector<const PaintPicture*> PicturesOf(const std::string& category);
const PaintPicture* FindPicture(const std::string& name);

// Baked sprite addresses.
std::string PartAddress(const PaintPicture& picture, int part);  // "Paint_Owl_2.png"
std::string OutlineAddress(const PaintPicture& picture);         // "Paint_Owl_Outline.png"
std::string ThumbnailAddress(const PaintPicture& picture);       // "PaintThumb_Owl.png"

// The canvas size in pixels of every part sprite, and its world size.
inline constexpr int kPartPixels = 640;
inline constexpr float kPictureWorldSize = 5.12f;  // at the games' 125 pixels a unit
// The design's 1000 units sit on the canvas inside this margin (a fraction of its side).
inline constexpr float kCanvasMargin = 0.02f;

// A part's box on a canvas of `size` pixels (y down), with room for its outline: the
// parts are cut to it, so a small part costs a small picture to draw (the templates move
// each cut part to where its box lies on the canvas).
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};
PixelBox PartBox(const PaintPicture& picture, int part, int size);

// The tap-colouring book: thirty of the pictures, in the order of the ring.
const std::vector<const PaintPicture*>& TapPictures();

}  // namespace content::games::painting
