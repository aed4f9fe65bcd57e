// The salon's interface: skin tones, shape and backdrop buttons in the hand view; the
// tool tabs, tool lists, brush sizes, eraser and sticker sliders in the nail view.
#include <functional>
#include <string>

#include "app/games/nails/GamePlayHandler.h"
#include "content/games/nails/NailsLayout.h"
#include "content/games/nails/templates/NailSalonTemplate.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace content::templates::nails {

using namespace engine;
using namespace content::games::nails;
namespace kit = content::ui;
using Game = GamePlayHandler;

namespace {

// Anchors are fractions of the parent, counted from its bottom left corner. Offsets are read from
// the anchor, so {-150, 420} at kBottomRight is 150 to the left of that corner and 420 up.
constexpr Vec2 kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0},
    kLeft{0, 0.5f}, kRight{1, 0.5f};
// Side of a list item. Row adds 10 to it, and the resulting 170 is just the height ToolPanel
// leaves for its view (190 less 10 at top and bottom), so a larger item would be cut off.
constexpr float kItem = 160;

// The cast is unchecked: pass only components of interface objects, whose transform is a
// RectTransform.
RectTransform& RectOf(Component& c) { return static_cast<RectTransform&>(c.transform()); }

// Both anchors are set to one point, so the rectangle keeps its size when the parent's size
// changes. The rectangle is returned so the call can wrap a creation.
RectTransform* Anchor(RectTransform* rect, Vec2 anchor) {
  rect->SetAnchors(anchor, anchor);
  return rect;
}

// Wires a button to the game; the game may be gone by the tap.
void OnClick(Button& button, Game& game, std::function<void(Game&)> action) {
  // The handler keeps its own copies of the reference and the action, so it outlives this call.
  // The action receives the game as an argument instead of capturing it, which lets this single
  // test cover the buttons wired here.
  Ref<Game> target = &game;
  button.onClick.Add([target, action] {
    if (target) action(*target);
  });
}

// Square button; `at` is the offset from the given anchor and `size` is used for both sides.
Button* RoundButton(Transform& parent, const std::string& name, Vec2 at, float size,
                    const std::string& picture, Vec2 anchor) {
  Button* b = kit::Button(parent, name, at, {size, size}, picture);
  Anchor(&RectOf(*b), anchor);
  return b;
}

Image* Picture(Transform& parent, const std::string& name, const std::string& picture, Vec2 size,
               Color tint = Color::White()) {
  Image* img = kit::Image(parent, name, {}, size, picture, tint);
  return img;
}

Image* Panel(Transform& parent, const std::string& name, Vec2 at, Vec2 size, Vec2 anchor) {
  Image* panel = kit::Image(parent, name, at, size, "NailsPanel.png");
  // Sliced drawing keeps the border's thickness, so one picture serves panels as different as 600
  // by 200 and 1060 by 190.
  panel->SetType(Image::Type::Sliced);
  Anchor(&RectOf(*panel), anchor);
  return panel;
}

// An item of a list whose own picture is the selection frame; `icon` is its first child.
Button* FramedItem(Transform& row, const std::string& name, const std::string& icon, Vec2 size,
                   Color tint = Color::White()) {
  // The icon takes 86 percent of the item, leaving the frame visible round it: a 160 item gets an
  // icon of 137.6. Pictures added by a caller come after the icon, so it stays the first child.
  Button* item = kit::Button(row, name, {}, size, "NailsItemFrame.png");
  Picture(item->transform(), "Icon", icon, {size.x * 0.86f, size.y * 0.86f}, tint);
  return item;
}

// An item of a colour-like list: swatch, ring (not chosen), glow and sparkle (chosen).
Button* SwatchItem(Transform& row, const std::string& name, const std::string& swatch, Color tint) {
  // The children are made in a fixed order: swatch, ring, glow, sparkle. This function hides none
  // of them and sets no chosen state, so keep both names and order when adding a picture.
  Button* item = kit::Button(row, name, {}, {kItem, kItem}, "NailsItemRing.png");
  Picture(item->transform(), "Swatch", swatch, {kItem, kItem}, tint);
  Picture(item->transform(), "Ring", "NailsItemRing.png", {kItem, kItem});
  Picture(item->transform(), "Glow", "NailsItemGlow.png", {kItem, kItem});
  Picture(item->transform(), "Sparkle", "NailsItemSparkle.png", {kItem, kItem});
  return item;
}

// A row of items laid out from the left, for a fixed panel or a scroll view.
RectTransform* Row(Transform& parent, const std::string& name) {
  // The width starts at 0 and is set by the size fitter from the items. With the pivot on the left
  // edge the row grows to the right only, so the first item stays at the start of the view.
  RectTransform* row = kit::Rect(parent, name, {}, {0, kItem + 10});
  row->SetAnchors({0, 0.5f}, {0, 0.5f});
  row->SetPivot({0, 0.5f});
  auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(18);
  layout->SetPadding({10, 10, 0, 0});
  layout->SetChildAlignment(TextAnchor::MiddleLeft);
  // With child control and forced expansion off, the items keep the size they were created with
  // and the gaps stay at 18. Three items of 160 give 10 + 480 + 36 + 10 = 536 units.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  row->gameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  return row;
}

// A tool panel: a sideways scrolling list between two arrow buttons.
RectTransform* ToolPanel(Transform& canvas, Game& game, const std::string& name, GameObject*& panelOut) {
  // Every tool panel is placed at this same spot, so they cover one another unless one is shown at
  // a time. This function leaves the new panel active.
  Image* panel = Panel(canvas, name, {0, 550}, {1060, 190}, kBottom);
  Image* view = kit::Image(panel->transform(), "View", {}, {}, "", Color{1, 1, 1, 0});
  // The side insets of 110 clear the arrows: each is 100 wide and centred 60 from its edge, so it
  // covers 10 to 110. The view is left with 1060 - 220 = 840 units, enough for four whole items.
  RectOf(*view).Stretch({110, 10}, {-110, -10});
  view->gameObject().AddComponent<RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->vertical = false;
  RectTransform* row = Row(view->transform(), "Content");
  scroll->SetContent(row);
  scroll->SetViewport(&RectOf(*view));
  // Scroll views are stored in the order the panels are built: colour, gradient, glitter, pattern,
  // sticker, stencil. The tabs use another order, so a tab index doesn't pick the matching entry
  // here.
  game.m_Tool_Scrolls.push_back(scroll);
  Button* previous = RoundButton(panel->transform(), "Previous", {60, 0}, 100, "NailsArrow_Left.png", kLeft);
  Button* next = RoundButton(panel->transform(), "Next", {-60, 0}, 100, "NailsArrow_Right.png", kRight);
  // The handlers hold references to the arrow objects and read them at the tap, because the game's
  // paging calls are told which arrow was pressed.
  Ref<GameObject> prevObject = &previous->gameObject(), nextObject = &next->gameObject();
  OnClick(*previous, game, [prevObject](Game& g) { g.Nail_Polish_Previous(prevObject.Get()); });
  OnClick(*next, game, [nextObject](Game& g) { g.Nail_Polish_Next(nextObject.Get()); });
  // Callers need two things, the row to put items in and the panel to store in the game, so the
  // panel goes out through the parameter.
  panelOut = &panel->gameObject();
  return row;
}

void BuildColourPanel(Transform& canvas, Game& game) {
  GameObject* panel = nullptr;
  RectTransform* row = ToolPanel(canvas, game, "ColourPanel", panel);
  game.m_Color = panel;
  const auto& colours = PolishColours();
  for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
    // Copied into a string that the handler then owns. The polish is chosen by this hex text while
    // the swatch is tinted from rgb, so both fields of a table entry have to name the same colour.
    const std::string hex = colours[static_cast<std::size_t>(i)].hex;
    // Splits a 24-bit colour into bytes: 0xFF8000 gives 255, 128, 0. The red part isn't masked, so
    // the top byte of rgb has to be zero.
    Button* item = SwatchItem(
        *row, "Colour" + std::to_string(i), "NailsSwatch.png",
        Color::FromBytes(colours[i].rgb >> 16, (colours[i].rgb >> 8) & 0xFF, colours[i].rgb & 0xFF));
    // The game is given the colour twice, as text and as a list index; the index matches the
    // item's place in m_Color_Content, filled below in the same loop.
    OnClick(*item, game, [hex, i](Game& g) {
      g.SelectColor(hex);
      g.SelectColor_2(i);
      g.IsColoring(true);
    });
    game.m_Color_Content.push_back(&item->gameObject());
  }
}

void BuildBlendPanels(Transform& canvas, Game& game) {
  GameObject* panel = nullptr;
  RectTransform* row = ToolPanel(canvas, game, "GradientPanel", panel);
  // Has to be stored before the next ToolPanel call, which overwrites `panel` with the glitter
  // panel.
  game.m_Gradient = panel;
  for (int i = 0; i < static_cast<int>(Gradients().size()); ++i) {
    const std::string name = Gradients()[static_cast<std::size_t>(i)].name;
    // The table's name is part of the picture's address, so renaming a gradient also calls for a
    // swatch picture under the new name.
    Button* item = SwatchItem(*row, name, "NailsGradientSwatch_" + name + ".png", Color::White());
    OnClick(*item, game, [i](Game& g) {
      g.SelectGradient(i);
      g.IsColoring(true);
    });
    game.m_Gradient_Content.push_back(&item->gameObject());
  }
  row = ToolPanel(canvas, game, "GlitterPanel", panel);
  game.m_Glitter = panel;
  for (int i = 0; i < static_cast<int>(Glitters().size()); ++i) {
    const std::string name = Glitters()[static_cast<std::size_t>(i)].name;
    Button* item = SwatchItem(*row, name, "NailsGlitterSwatch_" + name + ".png", Color::White());
    // The index is the entry's place in Glitters(), the same order in which FillData fills the
    // game's glitter textures.
    OnClick(*item, game, [i](Game& g) {
      g.SelectGlitter(i);
      g.IsColoring(true);
    });
    game.m_Glitter_Content.push_back(&item->gameObject());
  }
}

void BuildOverlayPanels(Transform& canvas, Game& game) {
  GameObject* panel = nullptr;
  RectTransform* row = ToolPanel(canvas, game, "PatternPanel", panel);
  game.m_Pattern = panel;
  for (int i = 0; i < static_cast<int>(PatternNames().size()); ++i) {
    const std::string name = PatternNames()[static_cast<std::size_t>(i)];
    // Two pictures: the preview and a sparkle (the list of overlays is known by that).
    Button* item = FramedItem(*row, name, "NailsPatternPreview_" + name + ".png", {kItem, kItem});
    Picture(item->transform(), "Sparkle", "NailsItemSparkle.png", {kItem, kItem});
    // Unlike the colour lists, a pattern item doesn't switch colouring on itself; the pattern tab
    // does that when it is opened.
    OnClick(*item, game, [i](Game& g) { g.SelectPattern(i); });
    game.m_Pattern_Content.push_back(&item->gameObject());
  }
  row = ToolPanel(canvas, game, "StickerPanel", panel);
  game.m_Stickers = panel;
  for (int i = 0; i < static_cast<int>(Stickers().size()); ++i) {
    Button* item =
        FramedItem(*row, Stickers()[static_cast<std::size_t>(i)].name, StickerAddress(i), {kItem, kItem});
    // The index picks the builder that FillData stored at the same place in the sticker list.
    OnClick(*item, game, [i](Game& g) { g.AddStickers(i); });
    game.m_Stickers_Content.push_back(&item->gameObject());
  }
  // Stencils have no items yet; the panel is kept so the tool set stays whole.
  ToolPanel(canvas, game, "StencilPanel", panel);
  game.m_Stencil = panel;
}

void BuildToolTabs(Transform& canvas, Game& game) {
  Image* bar = Panel(canvas, "ToolTabs", {0, 380}, {1060, 180}, kBottom);
  game.m_Tool_Selection = &bar->gameObject();
  struct Tab {
    const char* name;
    const char* icon;
    std::function<void(Game&)> extra;
  };
  // The order here is also the order of panels[] below and the index given to
  // HandlerToolSelectionMenu, so a new tab has to go into both arrays at the same place, and the
  // loop's count has to grow.
  const Tab tabs[] = {
      {"PatternTab", "NailsTab_Pattern.png", [](Game& g) { g.IsColoring(true); }},
      {"ColourTab", "NailsTab_Polish.png",
       [](Game& g) {
         // Colour, gradient and glitter set drawing modes 0, 1 and 2. The pattern and sticker tabs
         // leave the mode as it was.
         g.ChangeDrawingMode(0);
         g.IsColoring(true);
       }},
      {"GradientTab", "NailsTab_Gradient.png",
       [](Game& g) {
         g.ChangeDrawingMode(1);
         g.IsColoring(true);
       }},
      {"GlitterTab", "NailsTab_Glitter.png",
       [](Game& g) {
         g.ChangeDrawingMode(2);
         g.IsColoring(true);
       }},
      {"StickerTab", "NailsTab_Stickers.png",
       [](Game& g) {
         // The sticker tab is the one that turns colouring off, so dragging a sticker and painting
         // are not both switched on by it.
         g.IsColoring(false);
         g.IsStickerSelected(true);
         g.StickerCollider(true);
       }},
  };
  Ref<GameObject>* panels[] = {&game.m_Pattern, &game.m_Color, &game.m_Gradient, &game.m_Glitter,
                               &game.m_Stickers};
  for (int i = 0; i < 5; ++i) {
    Button* tab = FramedItem(bar->transform(), tabs[i].name, tabs[i].icon, {170, 170});
    // Tabs are 170 wide and 200 apart, centred on the bar: i = 0 sits at -400 and i = 4 at 400, so
    // the outer edges at 485 stay within the bar's half width of 530.
    RectOf(*tab).SetAnchoredPosition({(i - 2) * 200.0f, 0});
    // Points at the game's own field, not at the panel, so the panel is looked up at the tap. The
    // pointer is good only while the game exists, which OnClick tests before it runs the action.
    Ref<GameObject>* panel = panels[i];
    auto extra = tabs[i].extra;
    // The tab's extra step runs last, after the panel has been switched, so its mode and colouring
    // settings follow anything the earlier calls do. It is a copy, since tabs[] ends with this
    // function.
    OnClick(*tab, game, [i, panel, extra](Game& g) {
      g.HandlerToolSelectionMenu(i);
      g.playsoundOnToolSelect();
      g.ActivateTool_2(panel->Get());
      extra(g);
    });
    game.m_Tool_Selection_Content.push_back(&tab->gameObject());
  }
}

Slider* VerticalSlider(Transform& canvas, const std::string& name, float x, float min, float max,
                       const std::string& icon) {
  Image* track = kit::Image(canvas, name, {x, 120}, {80, 640}, "NailsSliderTrack.png");
  track->SetType(Image::Type::Sliced);
  Anchor(&RectOf(*track), kLeft);
  Image* fill = kit::Image(track->transform(), "Fill", {}, {}, "NailsSliderFill.png");
  fill->SetType(Image::Type::Sliced);
  RectOf(*fill).Stretch();
  fill->SetRaycastTarget(false);
  // The knob rides in an area inset from the track's ends, so it never hangs off them;
  // across the track it is 40 units wider than the track itself.
  RectTransform* area = kit::Stretch(track->transform(), "HandleArea");
  // Takes 40 off each end of the 640 track, so the knob's area is 560 tall.
  area->Stretch({0, 40}, {0, -40});
  Image* knob = kit::Image(*area, "Handle", {}, {40, 120}, "NailsSliderKnob.png");
  knob->SetPreserveAspect(true);
  Image* badge = kit::Image(track->transform(), "Icon", {0, 400}, {110, 110}, icon);
  badge->SetRaycastTarget(false);
  auto* slider = track->gameObject().AddComponent<Slider>();
  // Upwards means more: the bottom of the track is `min` and the top is `max`.
  slider->SetDirection(Slider::Direction::BottomToTop);
  slider->SetFillRect(&RectOf(*fill));
  slider->SetHandleRect(&RectOf(*knob));
  slider->SetMinValue(min);
  slider->SetMaxValue(max);
  return slider;
}

void BuildSliders(Transform& canvas, Game& game) {
  // These handlers are not wired through OnClick, so each tests the game reference for itself.
  // They are added after VerticalSlider has set the range, so changes made while setting it up
  // don't reach the game.
  Ref<Game> target = &game;
  game.m_Scale_Slider = VerticalSlider(canvas, "StickerScale", 70, 0.05f, 0.3f, "NailsButton_Grow.png");
  game.m_Scale_Slider->onValueChanged.Add([target](float v) {
    if (target) target->ScaleSlider(v);
  });
  game.m_Rotation_Slider = VerticalSlider(canvas, "StickerTurn", 180, 0, 360, "NailsButton_Rotate.png");
  game.m_Rotation_Slider->onValueChanged.Add([target](float v) {
    if (target) target->RotateSticker(v);
  });
  // Stands at the same x = 70 as the sticker's scale slider, so the two must not be shown
  // together. Its range is wider because patterns and stickers are scaled from different picture
  // sizes on the nail.
  game.m_Pattern_Scale_Slider =
      VerticalSlider(canvas, "PatternScale", 70, 0.4f, 1.2f, "NailsButton_Grow.png");
  game.m_Pattern_Scale_Slider->onValueChanged.Add([target](float v) {
    if (target) target->ScalePattern(v);
  });
}

void BuildBrushes(Transform& canvas, Game& game) {
  // The panel is 1000 wide with its middle 500 in from the right edge, so x = 400 inside it is 100
  // from that edge, in one column with the eraser.
  RectTransform* tools = Anchor(kit::Rect(canvas, "ToolsPanel", {-500, 150}, {1000, 900}), kRight);
  game.m_Tools_Panel = &tools->gameObject();
  const char* pictures[3] = {"NailsBrush_Small.png", "NailsBrush_Medium.png", "NailsBrush_Big.png"};
  // Pictures, sizes and slots go together by index. The buttons stand 160 apart, at 300, 140 and
  // -20 from the panel's middle.
  const int sizes[3] = {12, 18, 24};
  Ref<GameObject>* slots[3] = {&game.brush_small_obj, &game.brush_medium_obj, &game.brush_big_obj};
  for (int i = 0; i < 3; ++i) {
    // The button's own picture is the glow shown round the chosen size.
    Button* brush = kit::Button(*tools, std::string("Brush") + std::to_string(sizes[i]),
                                {400, 300.0f - 160 * i}, {150, 150}, "NailsItemGlow.png");
    Picture(brush->transform(), "Dot", pictures[i], {130, 130});
    const int size = sizes[i];
    OnClick(*brush, game, [size](Game& g) {
      // The brush size goes straight to the painter, not through the game. The painter is an
      // object of its own, so it is tested at the tap as well.
      if (g.m_Coloring) g.m_Coloring->ChangeBrushSize(size);
    });
    *slots[i] = &brush->gameObject();
  }
  // Sits on the canvas and not in the tools panel, so hiding that panel leaves the eraser where it
  // is.
  Button* eraser = RoundButton(canvas, "Eraser", {-100, -110}, 170, "NailsButton_Eraser.png", kRight);
  OnClick(*eraser, game, [](Game& g) {
    g.SelectEraser();
    g.IsColoring(true);
    g.playsoundOnToolSelect();
  });
  game.eraser_obj = &eraser->gameObject();
}

void BuildHandView(Transform& canvas, Game& game) {
  // Everything chosen in the hand view sits on the main panel, which the nail view hides.
  RectTransform* main = kit::Stretch(canvas, "MainPanel");
  game.m_mainpanel_Selection = &main->gameObject();
  Image* skins = Panel(*main, "SkinTonePanel", {350, -300}, {600, 200}, kTopLeft);
  game.m_Hand_Color_Panel = &skins->gameObject();
  // `tones` is what the game receives and toneColours only tints the swatches. The two differ on
  // purpose in value but go together by index: #D7BBBB is 215, 187, 187, while its swatch is 215,
  // 170, 150.
  const char* tones[3] = {"#FFFFFF", "#D7BBBB", "#876E6E"};
  const Color toneColours[3] = {Color::FromBytes(255, 227, 211), Color::FromBytes(215, 170, 150),
                                Color::FromBytes(135, 100, 90)};
  for (int i = 0; i < 3; ++i) {
    Button* item = FramedItem(skins->transform(), std::string("Skin") + std::to_string(i),
                              "NailsSkinSwatch.png", {170, 170}, toneColours[i]);
    RectOf(*item).SetAnchoredPosition({(i - 1) * 180.0f, 0});
    const std::string hex = tones[i];
    // The index marks the chosen swatch and has to match the item's place in
    // m_Hand_Color_Panel_Content.
    OnClick(*item, game, [hex, i](Game& g) {
      g.Change_Hand_Color(hex);
      g.Handle_Hand_Color_UI(i);
      g.SoundOnNailChange();
    });
    game.m_Hand_Color_Panel_Content.push_back(&item->gameObject());
  }
  Button* shape = RoundButton(*main, "ShapeButton", {-325, -300}, 190, "NailsButton_Shape.png", kTopRight);
  OnClick(*shape, game, [](Game& g) {
    g.ShowNailSelection();
    g.playsoundOnToolSelect();
  });
  Button* backdrop =
      RoundButton(*main, "BackdropButton", {-125, -300}, 190, "NailsButton_Backdrop.png", kTopRight);
  OnClick(*backdrop, game, [](Game& g) { g.BGChange(); });

  Button* skinButton =
      RoundButton(*main, "SkinToneButton", {130, 420}, 200, "NailsButton_Skin.png", kBottomLeft);
  OnClick(*skinButton, game, [](Game& g) { g.Change_Hand_Color_2(); });
  game.m_Hand_Color_button = &skinButton->gameObject();
  // A child of the canvas, not of the main panel, so hiding the main panel doesn't hide it; the
  // game reaches it through m_Next_button.
  Button* next = RoundButton(canvas, "NextButton", {-150, 420}, 240, "NailsButton_Photo.png", kBottomRight);
  OnClick(*next, game, [](Game& g) { g.ShowVictoryScreen(); });
  game.m_Next_button = &next->gameObject();

  // Starts out of sight: its middle is 200 below the bottom edge and it is 210 tall, so its top is
  // still 95 below the screen.
  Image* shapes = Panel(canvas, "NailShapePanel", {0, -200}, {1000, 210}, kBottom);
  game.m_Nail_Selection = &shapes->gameObject();
  for (int s = 0; s < kShapeCount; ++s) {
    Button* item = FramedItem(shapes->transform(), ShapeName(s), ShapeIconAddress(s), {180, 180});
    // The offset of 2 centres a row of five shapes; with another kShapeCount both this number and
    // the panel's width need a new look.
    RectOf(*item).SetAnchoredPosition({(s - 2) * 190.0f, 0});
    OnClick(*item, game, [s](Game& g) {
      // The shape index is the place LoadNailAssets used for meshes, glosses and masks. The panel
      // closes after the change, so one tap both chooses and dismisses.
      g.UpdateMesh(s);
      g.SoundOnNailChange();
      g.HideNailSelection();
    });
    game.m_Nail_Selection_Content.push_back(&item->gameObject());
  }
  // Takes nearly the same corner as the backdrop button, which goes away with the main panel in
  // the nail view. Showing both would make them overlap.
  Button* back = RoundButton(canvas, "ShowHandButton", {-120, -290}, 200, "NailsButton_Hand.png", kTopRight);
  OnClick(*back, game, [](Game& g) { g.ShowHand(); });
  game.m_Show_Hand_button = &back->gameObject();
}

}  // namespace

// The order of the panel builders sets the order of m_Tool_Scrolls, so moving a line here changes
// which index belongs to which list.
void BuildSalonInterface(Transform& canvas, Game& game) {
  BuildHandView(canvas, game);
  BuildColourPanel(canvas, game);
  BuildBlendPanels(canvas, game);
  BuildOverlayPanels(canvas, game);
  BuildToolTabs(canvas, game);
  BuildSliders(canvas, game);
  BuildBrushes(canvas, game);
}

// Built on a canvas under the photo object, so the button is there only while the photo is active.
void BuildClosingInterface(Transform& canvas, Game& game) {
  // Top right, clear of the hand as it slides into the photo.
  Button* replay =
      RoundButton(canvas, "ReplayButton", {-190, -340}, 280, "NailsButton_Replay.png", kTopRight);
  OnClick(*replay, game, [](Game& g) { g.OnClick_ReplayButton(); });
}

}  // namespace content::templates::nails
