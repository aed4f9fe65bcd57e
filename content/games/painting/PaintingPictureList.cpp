/*
 * Holds the drawings as data and answers lookups on them. Short builder functions make shapes,
 * parts and details, one function per category assembles its four pictures, and PaintPictures
 * joins them once into a static list of 36. The lookups and the tap-colouring ring return pointers
 * into that list, so nobody has to free them and they last as long as the static does. PartBox
 * turns a part's design units into a pixel rectangle, and the address functions build sprite names
 * from the picture's name and the part's index, so renaming a picture or reordering its parts
 * changes the addresses.
 */
#include "content/games/painting/PaintingPictureList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content::games::painting {

namespace {

// The braces fill Shape's fields in declaration order, so a field added or moved in the struct
// shifts the meaning of these values. The 0 before turn is r.
Shape E(float cx, float cy, float rx, float ry, float turn = 0) { return {ShapeKind::Ellipse, cx, cy, rx, ry, 0, turn, {}}; }
Shape C(float cx, float cy, float r) { return E(cx, cy, r, r); }
Shape R(float x, float y, float w, float h, float r = 0) { return {ShapeKind::RoundRect, x, y, w, h, r, 0, {}}; }
// Centre and size stay zero because a polygon's place comes from its points alone; ShapesExtent
// reads those and not x, y, w or h.
Shape P(std::vector<Point> points, float r = 0) { return {ShapeKind::Polygon, 0, 0, 0, 0, r, 0, std::move(points)}; }
// A star borrows the general fields: w holds the outer radius, h the inner one and r the number of
// points as a float. Star(500, 165, 95, 42, 5) is stored as w = 95, h = 42, r = 5, so r must not
// be read as a corner radius here.
Shape Star(float cx, float cy, float outer, float inner, int points, float turn = 0) {
  return {ShapeKind::Star, cx, cy, outer, inner, static_cast<float>(points), turn, {}};
}
Shape Heart(float cx, float cy, float size) { return {ShapeKind::Heart, cx, cy, size, size, 0, 0, {}}; }

// A part that keeps its full extent; In differs just in setting insideFirst, which makes PartBox
// limit the box to that of the picture's first part.
Part Pt(std::string name, std::vector<Shape> shapes) { return {std::move(name), std::move(shapes), false}; }
Part In(std::string name, std::vector<Shape> shapes) { return {std::move(name), std::move(shapes), true}; }
Detail L(std::vector<Point> line) { return {std::move(line), false}; }
// The second point is no position: it carries the radius. D(570, 330, 26) gives {{570, 330}, {26,
// 26}} with dot set.
Detail D(float x, float y, float r) { return {{{x, y}, {r, r}}, true}; }

// Pairs of eyes' pupils, which every face needs.
void Pupils(std::vector<Detail>& d, float lx, float rx, float y, float r) {
  // Appends to the list it is given, so a picture may call it more than once; the pig does so for
  // its nostrils.
  d.push_back(D(lx, y, r));
  d.push_back(D(rx, y, r));
}

// Moving a part in one of these lists changes both what it covers and its index in the sprite
// address: Ears, Feet, Body make the owl's body "Paint_Owl_2.png". Mirrored pairs add up to 1000
// in x, as the owl's eyes at 405 and 595 do, because the canvas centre is x = 500.
std::vector<PaintPicture> Birds() {
  std::vector<PaintPicture> v;
  PaintPicture owl{"Birds", "Owl", {
      Pt("Ears", {P({{290, 330}, {330, 170}, {420, 300}}, 10), P({{710, 330}, {670, 170}, {580, 300}}, 10)}),
      Pt("Feet", {E(430, 865, 60, 30), E(570, 865, 60, 30)}),
      Pt("Body", {E(500, 560, 250, 310)}),
      Pt("Belly", {E(500, 660, 150, 170)}),
      Pt("Wings", {E(280, 610, 75, 170, 15), E(720, 610, 75, 170, -15)}),
      Pt("Eyes", {C(405, 420, 90), C(595, 420, 90)}),
      Pt("Beak", {P({{460, 490}, {540, 490}, {500, 560}}, 8)})}, {}};
  // The eyes are centred on 405 and 595 at y = 420, so pupils at 415 and 585, y = 430, sit 10
  // units inwards and 10 lower, looking at the beak.
  Pupils(owl.details, 415, 585, 430, 34);
  owl.details.push_back(L({{440, 640}, {470, 670}, {500, 640}, {530, 670}, {560, 640}}));
  // push_back copies the picture, so its details have to be appended before this line; a later
  // change to owl would not reach the list.
  v.push_back(owl);

  PaintPicture chick{"Birds", "Chick", {
      Pt("Crest", {E(470, 200, 28, 55, -20), E(530, 195, 28, 55, 20)}),
      Pt("Feet", {P({{400, 820}, {360, 900}, {460, 900}}, 10), P({{600, 820}, {560, 900}, {660, 900}}, 10)}),
      Pt("Body", {E(500, 630, 250, 220)}),
      Pt("Head", {E(500, 370, 175, 165)}),
      Pt("Wing", {E(600, 640, 115, 80, -20)}),
      Pt("Beak", {P({{640, 350}, {740, 380}, {640, 410}}, 10)}),
      Pt("Cheek", {E(580, 420, 35, 25)})}, {}};
  chick.details.push_back(D(570, 330, 26));
  v.push_back(chick);

  PaintPicture parrot{"Birds", "Parrot", {
      Pt("Branch", {R(120, 770, 760, 55, 27)}),
      Pt("Tail", {P({{440, 700}, {560, 700}, {545, 960}, {455, 960}}, 20)}),
      Pt("Body", {E(500, 540, 175, 235)}),
      Pt("Head", {C(500, 300, 145)}),
      Pt("Wing", {E(430, 560, 95, 175, 15)}),
      Pt("Beak", {P({{560, 250}, {680, 290}, {610, 390}, {560, 340}}, 20)}),
      Pt("Eye", {C(515, 275, 45)}),
      Pt("Feet", {E(460, 780, 35, 30), E(540, 780, 35, 30)})}, {}};
  parrot.details.push_back(D(522, 278, 18));
  v.push_back(parrot);

  PaintPicture penguin{"Birds", "Penguin", {
      Pt("Flippers", {E(275, 570, 55, 160, 20), E(725, 570, 55, 160, -20)}),
      Pt("Feet", {E(420, 885, 80, 35), E(580, 885, 80, 35)}),
      Pt("Body", {E(500, 550, 235, 335)}),
      Pt("Belly", {E(500, 620, 165, 250)}),
      Pt("Eyes", {C(440, 370, 45), C(560, 370, 45)}),
      Pt("Beak", {P({{455, 420}, {545, 420}, {500, 480}}, 10)})}, {}};
  Pupils(penguin.details, 448, 552, 375, 18);
  v.push_back(penguin);
  return v;
}

std::vector<PaintPicture> Cats() {
  std::vector<PaintPicture> v;
  PaintPicture face{"Cats", "CatFace", {
      Pt("Ears", {P({{250, 420}, {290, 140}, {470, 290}}, 20), P({{750, 420}, {710, 140}, {530, 290}}, 20)}),
      Pt("InnerEars", {P({{300, 330}, {315, 215}, {400, 290}}, 10), P({{700, 330}, {685, 215}, {600, 290}}, 10)}),
      Pt("Head", {E(500, 540, 280, 250)}),
      Pt("Eyes", {E(395, 490, 55, 65), E(605, 490, 55, 65)}),
      Pt("Nose", {P({{465, 580}, {535, 580}, {500, 620}}, 8)}),
      Pt("Cheeks", {E(330, 620, 45, 30), E(670, 620, 45, 30)})}, {}};
  Pupils(face.details, 400, 600, 500, 26);
  // Two strokes leave the nose's lower tip at (500, 620) and bend outwards as the mouth. The four
  // after them are whiskers, each left x having its partner at 1000 - x (150 and 850, 300 and
  // 700).
  face.details.push_back(L({{500, 620}, {470, 660}, {440, 650}}));
  face.details.push_back(L({{500, 620}, {530, 660}, {560, 650}}));
  face.details.push_back(L({{150, 560}, {300, 590}}));
  face.details.push_back(L({{850, 560}, {700, 590}}));
  face.details.push_back(L({{160, 650}, {300, 630}}));
  face.details.push_back(L({{840, 650}, {700, 630}}));
  v.push_back(face);

  // The tail comes before the body, which covers its root, and the ears before the head, which
  // hides their bases. The paws close the list so that they lie over the body.
  PaintPicture kitten{"Cats", "Kitten", {
      Pt("Tail", {E(730, 690, 60, 210, -30)}),
      Pt("Body", {E(500, 680, 205, 235)}),
      Pt("Belly", {E(500, 730, 115, 150)}),
      Pt("Ears", {P({{360, 330}, {370, 150}, {480, 240}}, 15), P({{640, 330}, {630, 150}, {520, 240}}, 15)}),
      Pt("Head", {C(500, 370, 170)}),
      Pt("Paws", {E(425, 895, 65, 38), E(575, 895, 65, 38)})}, {}};
  Pupils(kitten.details, 440, 560, 360, 24);
  kitten.details.push_back(L({{470, 430}, {500, 450}, {530, 430}}));
  kitten.details.push_back(L({{300, 400}, {400, 415}}));
  kitten.details.push_back(L({{700, 400}, {600, 415}}));
  v.push_back(kitten);

  PaintPicture sleepy{"Cats", "SleepyCat", {
      Pt("Pillow", {R(100, 690, 800, 200, 90)}),
      Pt("Tail", {E(690, 740, 230, 60, -8)}),
      Pt("Body", {E(540, 600, 320, 190)}),
      Pt("Ears", {P({{170, 470}, {190, 300}, {300, 400}}, 15), P({{330, 400}, {400, 290}, {430, 430}}, 15)}),
      Pt("Head", {C(300, 530, 155)}),
      Pt("Nose", {E(300, 590, 25, 18)})}, {}};
  // With y running down, a middle point at 540 between ends at 520 hangs below them, so these two
  // strokes are closed eyelids and the picture has no pupils. The last two strokes are Z shapes,
  // the upper one smaller (60 units wide against 80).
  sleepy.details.push_back(L({{220, 520}, {250, 540}, {280, 520}}));
  sleepy.details.push_back(L({{320, 520}, {350, 540}, {380, 520}}));
  sleepy.details.push_back(L({{560, 200}, {640, 200}, {560, 280}, {640, 280}}));
  sleepy.details.push_back(L({{690, 110}, {750, 110}, {690, 170}, {750, 170}}));
  v.push_back(sleepy);

  // The head goes before the box, whose top edge at y = 560 hides its lowest 55 units (440 + 175 =
  // 615); listed later, the head would stand in front of the box. The paws follow the box and
  // flaps so that they hang over the rim.
  PaintPicture box{"Cats", "CatInBox", {
      Pt("Ears", {P({{350, 360}, {360, 170}, {470, 270}}, 15), P({{650, 360}, {640, 170}, {530, 270}}, 15)}),
      Pt("Head", {C(500, 440, 175)}),
      Pt("Box", {R(220, 560, 560, 360, 30)}),
      Pt("Flaps", {P({{220, 560}, {120, 470}, {320, 480}}, 10), P({{780, 560}, {880, 470}, {680, 480}}, 10)}),
      Pt("Paws", {E(420, 570, 55, 38), E(580, 570, 55, 38)}),
      Pt("Heart", {Heart(500, 740, 90)})}, {}};
  Pupils(box.details, 440, 560, 420, 24);
  box.details.push_back(L({{470, 490}, {500, 510}, {530, 490}}));
  v.push_back(box);
  return v;
}

std::vector<PaintPicture> MixAnimals() {
  std::vector<PaintPicture> v;
  PaintPicture bear{"MixAnimals", "Bear", {
      Pt("Body", {E(500, 830, 220, 160)}),
      Pt("Ears", {C(300, 250, 85), C(700, 250, 85)}),
      Pt("InnerEars", {C(300, 250, 42), C(700, 250, 42)}),
      Pt("Head", {C(500, 460, 235)}),
      Pt("Muzzle", {E(500, 550, 115, 90)}),
      Pt("Nose", {E(500, 510, 42, 30)})}, {}};
  Pupils(bear.details, 410, 590, 420, 26);
  // An open stroke can't fork, so the mouth takes two: this one drops from the nose and turns
  // left, and the next starts at its bend, (500, 580), and turns right.
  bear.details.push_back(L({{500, 540}, {500, 580}, {460, 605}}));
  bear.details.push_back(L({{500, 580}, {540, 605}}));
  v.push_back(bear);

  PaintPicture bunny{"MixAnimals", "Bunny", {
      Pt("Ears", {E(405, 240, 62, 195, -8), E(595, 240, 62, 195, 8)}),
      Pt("InnerEars", {E(405, 250, 28, 140, -8), E(595, 250, 28, 140, 8)}),
      Pt("Head", {C(500, 540, 205)}),
      Pt("Cheeks", {E(435, 620, 65, 48), E(565, 620, 65, 48)}),
      Pt("Teeth", {R(468, 655, 64, 60, 12)}),
      Pt("Nose", {E(500, 585, 28, 20)})}, {}};
  Pupils(bunny.details, 430, 570, 490, 24);
  v.push_back(bunny);

  PaintPicture pig{"MixAnimals", "Pig", {
      Pt("Ears", {P({{270, 380}, {260, 200}, {420, 290}}, 20), P({{730, 380}, {740, 200}, {580, 290}}, 20)}),
      Pt("Head", {E(500, 540, 285, 250)}),
      Pt("Snout", {E(500, 600, 115, 78)}),
      Pt("Cheeks", {E(310, 620, 48, 35), E(690, 620, 48, 35)})}, {}};
  Pupils(pig.details, 400, 600, 470, 26);
  // These dots are the nostrils, 40 units either side of the snout's centre and at its height, y =
  // 600.
  Pupils(pig.details, 460, 540, 600, 20);
  v.push_back(pig);

  // The eye bumps reach down to y = 485 and the body begins at y = 425, so the body covers their
  // lower edges and leaves domes. The eyes share the bumps' centres and come last to stay visible.
  PaintPicture frog{"MixAnimals", "Frog", {
      Pt("Feet", {E(290, 860, 95, 38), E(710, 860, 95, 38)}),
      Pt("EyeBumps", {C(355, 380, 105), C(645, 380, 105)}),
      Pt("Body", {E(500, 650, 305, 225)}),
      Pt("Belly", {E(500, 730, 175, 130)}),
      Pt("Eyes", {C(355, 380, 62), C(645, 380, 62)})}, {}};
  Pupils(frog.details, 360, 640, 385, 26);
  frog.details.push_back(L({{390, 560}, {500, 610}, {610, 560}}));
  v.push_back(frog);
  return v;
}

std::vector<PaintPicture> Christmas() {
  std::vector<PaintPicture> v;
  // The tiers run from the bottom up, so each higher one covers the peak beneath it: the middle
  // tier's base at y = 630 lies over the bottom tier's tip at y = 500. The empty braces at the end
  // are the details, which this picture does without.
  v.push_back({"Christmas", "Tree", {
      Pt("Trunk", {R(445, 790, 110, 130, 12)}),
      Pt("Bottom", {P({{180, 820}, {820, 820}, {500, 500}}, 25)}),
      Pt("Middle", {P({{240, 630}, {760, 630}, {500, 320}}, 25)}),
      Pt("Top", {P({{300, 440}, {700, 440}, {500, 170}}, 25)}),
      Pt("Baubles", {C(370, 740, 32), C(630, 720, 32), C(500, 580, 30), C(410, 510, 27), C(600, 440, 26)}),
      Pt("Star", {Star(500, 165, 95, 42, 5)})}, {}});

  // The scarf is one part made of two boxes, the wrap and its hanging end, so both are coloured
  // together and share one sprite.
  PaintPicture snowman{"Christmas", "Snowman", {
      Pt("Bottom", {C(500, 760, 200)}),
      Pt("Middle", {C(500, 490, 150)}),
      Pt("Head", {C(500, 265, 115)}),
      Pt("HatTop", {R(415, 40, 170, 135, 15)}),
      Pt("HatBrim", {R(370, 160, 260, 35, 15)}),
      Pt("Scarf", {R(370, 355, 260, 55, 27), R(560, 370, 55, 130, 22)}),
      Pt("Nose", {P({{500, 262}, {600, 285}, {500, 300}}, 6)}),
      Pt("Buttons", {C(500, 460, 20), C(500, 540, 20), C(500, 700, 22)})}, {}};
  Pupils(snowman.details, 460, 540, 240, 16);
  v.push_back(snowman);

  v.push_back({"Christmas", "Gift", {
      Pt("Box", {R(200, 440, 600, 470, 30)}),
      Pt("Lid", {R(165, 340, 670, 125, 30)}),
      Pt("Ribbon", {R(460, 340, 80, 570, 0)}),
      Pt("Bow", {E(410, 275, 95, 58, 20), E(590, 275, 95, 58, -20)}),
      Pt("Knot", {C(500, 300, 42)})}, {}});

  // The ellipse gives the dome and the box the straight skirt; alone, the ellipse would narrow
  // again below its centre at y = 470. The rim then covers the joined shape's lower edge.
  v.push_back({"Christmas", "Bell", {
      Pt("Bell", {E(500, 470, 235, 270), R(240, 500, 520, 220, 40)}),
      Pt("Rim", {R(210, 680, 580, 75, 37)}),
      Pt("Clapper", {C(500, 800, 58)}),
      Pt("Bow", {E(395, 185, 95, 52, -20), E(605, 185, 95, 52, 20)}),
      Pt("Knot", {C(500, 195, 42)})}, {}});
  return v;
}

std::vector<PaintPicture> Eggs() {
  // One shape shared by the four pictures, covering x 200 to 800 and y 140 to 920. It has to stay
  // the first part of each, because the In parts that follow are limited to parts.front().
  const Shape egg = E(500, 530, 300, 390);
  std::vector<PaintPicture> v;
  // The stripes span the whole canvas width and leave their ends to the cut, so a band can be
  // moved up or down without working out how wide the egg is there.
  v.push_back({"Eggs", "StripeEgg", {
      Pt("Egg", {egg}),
      In("Stripe1", {R(0, 300, 1000, 75)}),
      In("Stripe2", {R(0, 490, 1000, 75)}),
      In("Stripe3", {R(0, 680, 1000, 75)})}, {}});
  v.push_back({"Eggs", "DotEgg", {
      Pt("Egg", {egg}),
      In("Band", {R(0, 505, 1000, 60)}),
      In("Dots", {C(420, 290, 40), C(580, 380, 45), C(380, 430, 35), C(600, 240, 30)}),
      In("MoreDots", {C(400, 680, 45), C(600, 670, 40), C(500, 800, 40)})}, {}});
  // The zigzag runs along its upper edge from x = 150 to 850, then back along the lower edge,
  // which repeats the same x values 100 units further down (480 becomes 580, 400 becomes 500).
  // Point order is edge order, so a point out of turn would make the outline cross itself.
  v.push_back({"Eggs", "ZigzagEgg", {
      Pt("Egg", {egg}),
      In("Top", {R(0, 100, 1000, 230)}),
      In("Zigzag", {P({{150, 480}, {250, 400}, {350, 480}, {450, 400}, {550, 480}, {650, 400}, {750, 480}, {850, 400},
                       {850, 500}, {750, 580}, {650, 500}, {550, 580}, {450, 500}, {350, 580}, {250, 500}, {150, 580}})}),
      In("Bottom", {R(0, 720, 1000, 230)})}, {}});
  // The petals span x 340 to 660 and y 290 to 605, well inside the egg, so they are plain parts
  // and need no cut; the band reaches past the egg and does.
  v.push_back({"Eggs", "FlowerEgg", {
      Pt("Egg", {egg}),
      In("Band", {R(0, 720, 1000, 70)}),
      Pt("Petals", {C(500, 360, 70), C(590, 430, 70), C(555, 535, 70), C(445, 535, 70), C(410, 430, 70)}),
      Pt("Centre", {C(500, 455, 55)})}, {}});
  return v;
}

std::vector<PaintPicture> Vehicles() {
  std::vector<PaintPicture> v;
  // The category is a key that PicturesOf compares letter by letter, so its spelling must stay the
  // same as in PictureCategories; changing one alone would leave the category with no pictures.
  v.push_back({"vehicals", "Car", {
      Pt("Cabin", {P({{270, 500}, {360, 320}, {640, 320}, {750, 500}}, 30)}),
      Pt("Body", {R(110, 480, 780, 230, 75)}),
      Pt("Windows", {P({{330, 480}, {395, 355}, {485, 355}, {485, 480}}, 12),
                     P({{520, 480}, {520, 355}, {610, 355}, {690, 480}}, 12)}),
      Pt("Wheels", {C(295, 715, 100), C(705, 715, 100)}),
      Pt("Hubcaps", {C(295, 715, 42), C(705, 715, 42)}),
      Pt("Lights", {E(860, 560, 26, 36), E(140, 560, 22, 30)})}, {}});
  v.push_back({"vehicals", "Bus", {
      Pt("Body", {R(90, 280, 820, 470, 55)}),
      Pt("Stripe", {R(90, 570, 820, 45)}),
      Pt("Windows", {R(140, 340, 140, 150, 22), R(310, 340, 140, 150, 22), R(480, 340, 140, 150, 22)}),
      Pt("Door", {R(690, 340, 150, 330, 22)}),
      Pt("Wheels", {C(270, 765, 90), C(730, 765, 90)}),
      Pt("Lights", {E(880, 690, 22, 30)})}, {}});
  // The mast ends at y = 610 and the hull begins at y = 600, so the hull, listed later, covers the
  // mast's foot. It also dips 30 units into the waves, which come first and lie behind it.
  v.push_back({"vehicals", "Boat", {
      Pt("Waves", {R(40, 780, 920, 150, 75)}),
      Pt("Mast", {R(480, 170, 34, 440, 12)}),
      Pt("BigSail", {P({{525, 200}, {525, 570}, {800, 570}}, 15)}),
      Pt("SmallSail", {P({{470, 250}, {470, 570}, {240, 570}}, 15)}),
      Pt("Flag", {P({{497, 175}, {497, 100}, {590, 138}}, 6)}),
      Pt("Hull", {P({{140, 600}, {860, 600}, {740, 810}, {260, 810}}, 30)}),
      Pt("Portholes", {C(380, 700, 32), C(500, 700, 32), C(620, 700, 32)})}, {}});
  v.push_back({"vehicals", "Rocket", {
      Pt("Flame", {P({{400, 760}, {600, 760}, {500, 965}}, 30)}),
      Pt("Fins", {P({{345, 580}, {225, 830}, {370, 780}}, 15), P({{655, 580}, {775, 830}, {630, 780}}, 15)}),
      Pt("Body", {R(340, 300, 320, 490, 70)}),
      Pt("Nose", {P({{330, 340}, {670, 340}, {500, 75}}, 30)}),
      Pt("Window", {C(500, 470, 80)}),
      Pt("Stripe", {R(340, 640, 320, 50)})}, {}});
  return v;
}

std::vector<PaintPicture> Food() {
  std::vector<PaintPicture> v;
  // Three ellipses of shrinking width overlap into one heap of frosting, a single area to colour.
  // The four strokes lean inwards on the way down, following the wrapper's taper from 500 units
  // wide to 330.
  v.push_back({"Food", "Cupcake", {
      Pt("Wrapper", {P({{250, 560}, {750, 560}, {665, 890}, {335, 890}}, 20)}),
      Pt("Frosting", {E(500, 520, 280, 125), E(500, 410, 205, 110), E(500, 315, 125, 85)}),
      Pt("Cherry", {C(500, 215, 58)})},
                 {L({{350, 620}, {390, 860}}), L({{460, 620}, {470, 870}}), L({{540, 620}, {530, 870}}),
                  L({{650, 620}, {610, 860}})}});
  v.push_back({"Food", "IceCream", {
      Pt("Cone", {P({{320, 500}, {680, 500}, {500, 950}}, 25)}),
      Pt("LeftScoop", {C(395, 440, 135)}),
      Pt("RightScoop", {C(605, 440, 135)}),
      Pt("TopScoop", {C(500, 290, 145)}),
      Pt("Cherry", {C(500, 130, 48)})},
                 {L({{400, 600}, {560, 760}}), L({{600, 600}, {440, 760}})}});
  v.push_back({"Food", "Pizza", {
      Pt("Slice", {P({{200, 240}, {800, 240}, {500, 920}}, 30)}),
      Pt("Crust", {R(160, 170, 680, 120, 60)}),
      Pt("Pepperoni", {C(395, 380, 55), C(590, 410, 55), C(500, 600, 48)}),
      Pt("Olives", {C(470, 480, 22), C(620, 330, 20), C(520, 750, 20)})}, {}});
  // The stack is listed from the top down, so each layer covers the lower edge of the one above:
  // the lettuce starts at y = 480 while the top bun reaches down to 640. The five dots are the
  // seeds on the bun.
  v.push_back({"Food", "Burger", {
      Pt("TopBun", {E(500, 430, 310, 210)}),
      Pt("Lettuce", {R(160, 480, 680, 75, 37)}),
      Pt("Cheese", {P({{190, 545}, {810, 545}, {770, 600}, {660, 585}, {570, 630}, {470, 585}, {350, 630}, {240, 590}}, 10)}),
      Pt("Patty", {R(175, 590, 650, 115, 57)}),
      Pt("BottomBun", {R(195, 700, 610, 140, 65)})},
                 {D(400, 330, 14), D(500, 290, 14), D(600, 340, 14), D(460, 390, 14), D(560, 400, 14)}});
  return v;
}

std::vector<PaintPicture> Fruits() {
  std::vector<PaintPicture> v;
  // Two ellipses side by side, 200 units apart, give the apple its dip at the top and bottom while
  // remaining one part.
  v.push_back({"Fruits", "Apple", {
      Pt("Stem", {R(478, 170, 44, 160, 18)}),
      Pt("Leaf", {E(620, 230, 95, 45, -30)}),
      Pt("Apple", {E(400, 570, 215, 265), E(600, 570, 215, 265)}),
      Pt("Shine", {E(330, 470, 40, 70, 20)})}, {}});
  v.push_back({"Fruits", "Pear", {
      Pt("Stem", {R(480, 120, 40, 150, 16)}),
      Pt("Leaf", {E(610, 190, 90, 42, -30)}),
      Pt("Pear", {C(500, 660, 235), C(500, 390, 145)}),
      Pt("Shine", {E(410, 600, 38, 80, 15)})}, {}});
  v.push_back({"Fruits", "Cherries", {
      Pt("Stems", {P({{480, 190}, {505, 190}, {375, 600}, {350, 600}}), P({{495, 190}, {520, 190}, {655, 620}, {630, 620}})}),
      Pt("Leaf", {E(590, 200, 95, 42, -20)}),
      Pt("LeftCherry", {C(355, 665, 135)}),
      Pt("RightCherry", {C(645, 685, 135)})}, {}});
  PaintPicture berry{"Fruits", "Strawberry", {
      Pt("Stem", {R(485, 150, 30, 130, 12)}),
      Pt("Berry", {P({{215, 400}, {785, 400}, {500, 910}}, 130), E(500, 430, 285, 145)}),
      Pt("Leaves", {Star(500, 320, 170, 60, 6, -90)})}, {}};
  // The seeds share one radius and differ just in place. They are added before the push_back
  // below, which copies the finished picture.
  for (Point p : {Point{400, 500}, Point{600, 500}, Point{500, 580}, Point{420, 660}, Point{580, 660}, Point{500, 760},
                  Point{330, 440}, Point{670, 440}})
    berry.details.push_back(D(p.x, p.y, 12));
  v.push_back(berry);
  return v;
}

std::vector<PaintPicture> Fish() {
  std::vector<PaintPicture> v;
  v.push_back({"Fish", "Goldfish", {
      Pt("Tail", {P({{640, 500}, {910, 320}, {860, 500}, {910, 680}}, 25)}),
      Pt("TopFin", {P({{360, 350}, {520, 220}, {570, 350}}, 20)}),
      Pt("BottomFin", {P({{420, 640}, {500, 760}, {560, 640}}, 20)}),
      Pt("Body", {E(460, 500, 265, 185)}),
      Pt("Eye", {C(320, 460, 48)}),
      Pt("Fin", {E(480, 530, 70, 40, -25)})},
                 {D(325, 462, 20), L({{400, 400}, {420, 500}, {400, 600}})}});
  // The body's radius of 260 covers the star's inner radius of 255, so the notches between the
  // spikes are hidden and just the tips show, up to 70 units beyond the body (330 - 260).
  v.push_back({"Fish", "Puffer", {
      Pt("Spikes", {Star(500, 500, 330, 255, 16)}),
      Pt("Body", {C(500, 500, 260)}),
      Pt("Belly", {E(500, 610, 175, 110)}),
      Pt("Fin", {E(700, 520, 55, 95, 20)}),
      Pt("Eye", {C(400, 430, 60)}),
      Pt("Lips", {E(260, 520, 40, 30)})},
                 {D(390, 435, 24)}});
  v.push_back({"Fish", "Angelfish", {
      Pt("TopFin", {P({{440, 240}, {560, 50}, {610, 310}}, 20)}),
      Pt("BottomFin", {P({{440, 760}, {560, 950}, {610, 690}}, 20)}),
      Pt("Tail", {P({{740, 500}, {900, 380}, {900, 620}}, 20)}),
      Pt("Body", {P({{180, 500}, {480, 200}, {790, 500}, {480, 800}}, 60)}),
      In("Stripe1", {R(380, 0, 60, 1000)}),
      In("Stripe2", {R(560, 0, 60, 1000)}),
      Pt("Eye", {C(290, 470, 40)})},
                 {D(292, 472, 16)}});
  v.push_back({"Fish", "Clownfish", {
      Pt("Tail", {P({{700, 500}, {900, 340}, {900, 660}}, 30)}),
      Pt("TopFin", {E(500, 330, 130, 60, -10)}),
      Pt("BottomFin", {E(520, 670, 90, 45, 15)}),
      Pt("Body", {E(470, 500, 285, 175)}),
      In("Stripe1", {R(320, 0, 70, 1000, 30)}),
      In("Stripe2", {R(540, 0, 70, 1000, 30)}),
      Pt("Eye", {C(275, 470, 42)})},
                 {D(278, 472, 17)}});
  return v;
}

}  // namespace

// Other code counts on this order: TapPictures walks it in rounds, and the interface art pairs
// entry i with emoji i and colour i. A category added or moved here needs the same change there.
const std::vector<std::string>& PictureCategories() {
  static const std::vector<std::string> kCategories = {"Birds", "Cats", "MixAnimals", "Christmas", "Eggs",
                                                       "vehicals", "Food", "Fruits", "Fish"};
  return kCategories;
}

// Built on the first call; the language guarantees that a function-local static is initialised
// once, even with several threads. Callers hold the addresses of its elements, so the vector must
// not change after it is built: growing it could move the pictures and leave those pointers
// dangling.
const std::vector<PaintPicture>& PaintPictures() {
  static const std::vector<PaintPicture> kPictures = [] {
    std::vector<PaintPicture> all;
    // Elements of an initializer list are const, so the pictures are copied here, not moved; the
    // cost is paid once.
    for (auto&& set : {Birds(), Cats(), MixAnimals(), Christmas(), Eggs(), Vehicles(), Food(), Fruits(), Fish()})
      all.insert(all.end(), set.begin(), set.end());
    return all;
  }();
  return kPictures;
}

// Keeps the list's order, so index n is the category's picture n, which TapPictures relies on. An
// unknown category gives an empty vector.
std::vector<const PaintPicture*> PicturesOf(const std::string& category) {
  std::vector<const PaintPicture*> out;
  for (const PaintPicture& p : PaintPictures())
    if (p.category == category) out.push_back(&p);
  return out;
}

// The first exact match wins, so a name has to be unique across all categories and not just within
// its own. The sprite addresses need this too, as they leave the category out. The result is null
// when nothing matches.
const PaintPicture* FindPicture(const std::string& name) {
  for (const PaintPicture& p : PaintPictures())
    if (p.name == name) return &p;
  return nullptr;
}

std::string PartAddress(const PaintPicture& picture, int part) {
  return "Paint_" + picture.name + "_" + std::to_string(part) + ".png";
}
std::string OutlineAddress(const PaintPicture& picture) { return "Paint_" + picture.name + "_Outline.png"; }
std::string ThumbnailAddress(const PaintPicture& picture) { return "PaintThumb_" + picture.name + ".png"; }

namespace {

// Starts inside out, with the minimum at 1e9 and the maximum at -1e9, so the first Add sets all
// four sides. Add takes a centre and half sizes; a bare point passes 0 for both.
struct Extent {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(float x, float y, float rx, float ry) {
    x0 = std::min(x0, x - rx);
    y0 = std::min(y0, y - ry);
    x1 = std::max(x1, x + rx);
    y1 = std::max(y1, y + ry);
  }
};

Extent ShapesExtent(const std::vector<Shape>& shapes) {
  Extent e;
  for (const Shape& s : shapes) {
    switch (s.kind) {
      case ShapeKind::Ellipse: {
        // A turned ellipse is wider than its own radius suggests: its half width is the root of (w
        // cos a)² + (h sin a)², and its half height swaps the two terms. The owl's wing, 75 by 170
        // turned by 15 degrees, comes to about 84.8 by 165.4. The sign of the turn makes no
        // difference.
        float a = s.turn * 3.14159265f / 180.0f, c = std::cos(a), n = std::sin(a);
        e.Add(s.x, s.y, std::hypot(s.w * c, s.h * n), std::hypot(s.w * n, s.h * c));
        break;
      }
      case ShapeKind::RoundRect:
        e.Add(s.x + s.w / 2, s.y + s.h / 2, s.w / 2, s.h / 2);
        break;
      case ShapeKind::Polygon:
        for (Point p : s.points) e.Add(p.x, p.y, 0, 0);
        break;
      case ShapeKind::Star:
        // The full outer radius on every side holds the star at whatever turn, so neither turn nor
        // the number of points is read.
        e.Add(s.x, s.y, s.w, s.w);
        break;
      case ShapeKind::Heart:
        // The heart is given more width than its size: one of size 90 counts as 126 units to
        // either side and 90 up and down.
        e.Add(s.x, s.y, 1.4f * s.w, 1.0f * s.w);
        break;
    }
  }
  return e;
}

}  // namespace

// Works in design units first and converts to pixels last. The part must be a valid zero-based
// index into picture.parts. The owl's body (part 2) spans x 250 to 750 and y 250 to 870; at size
// 640 that becomes the box {162, 162, 316, 390}.
PixelBox PartBox(const PaintPicture& picture, int part, int size) {
  Extent e = ShapesExtent(picture.parts[part].shapes);
  // Intersects the two boxes, not the shapes themselves. The striped egg's first stripe shrinks
  // from x 0 to 1000 down to x 200 to 800 and keeps its y of 300 to 375, so its sprite is no wider
  // than the egg needs.
  if (picture.parts[part].insideFirst) {
    Extent first = ShapesExtent(picture.parts.front().shapes);
    e.x0 = std::max(e.x0, first.x0);
    e.y0 = std::max(e.y0, first.y0);
    e.x1 = std::min(e.x1, first.x1);
    e.y1 = std::min(e.y1, first.y1);
  }
  // For size 640 the scale is 640 * 0.96 / 1000 = 0.6144 pixels a unit and the offset 12.8. The
  // room of 4 is in pixels and does not grow with size.
  const float scale = size * (1 - 2 * kCanvasMargin) / 1000.0f, offset = size * kCanvasMargin, room = 4;
  auto px = [&](float d) { return offset + d * scale; };
  // The near sides are rounded down and the far sides up, so rounding can't shave the part: 166.4
  // - 4 gives 162, and 473.6 + 4 gives 478. Clamping then keeps the box on the canvas.
  int x0 = std::clamp(static_cast<int>(std::floor(px(e.x0) - room)), 0, size);
  int y0 = std::clamp(static_cast<int>(std::floor(px(e.y0) - room)), 0, size);
  int x1 = std::clamp(static_cast<int>(std::ceil(px(e.x1) + room)), 0, size);
  int y1 = std::clamp(static_cast<int>(std::ceil(px(e.y1) + room)), 0, size);
  // A box emptied by the intersection or the clamping would have a width or height of zero or
  // less; the minimum of 1 keeps it a size that a picture can have.
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// Takes one picture from each category per round, so neighbours come from different categories:
// Owl, CatFace, Bear and so on to Goldfish, then Chick. The rounds add 9, 9, 8 and 4 pictures to
// make 30. The pointers refer to PaintPictures' static list, which the first call builds if need
// be.
const std::vector<const PaintPicture*>& TapPictures() {
  // Every picture but the eggs' stripes and two more, mixed so neighbours differ.
  static const std::vector<const PaintPicture*> kRing = [] {
    std::vector<const PaintPicture*> ring;
    const auto& cats = PictureCategories();
    for (int round = 0; round < 4; ++round)
      for (const std::string& c : cats) {
        auto set = PicturesOf(c);
        // The eggs sit out the last two rounds, which drops ZigzagEgg and FlowerEgg.
        if (c == "Eggs" && round > 1) continue;
        // The first test skips a category with too few pictures, and the second stops the ring at
        // 30. The cap is reached at Bell in the last round, so Rocket, Burger, Strawberry and
        // Clownfish are left out.
        if (round < static_cast<int>(set.size()) && ring.size() < 30) ring.push_back(set[round]);
      }
    return ring;
  }();
  return kRing;
}

}  // namespace content::games::painting
