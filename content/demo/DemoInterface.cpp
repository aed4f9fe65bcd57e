/*
 * Builds the demo's overlay interface in code: an event system, one canvas, and under its root a
 * title and four groups of controls. The helpers each take the root, create their widgets at fixed
 * positions and leave behind callbacks that write to the log. Only the tap counter keeps state of
 * its own; the other controls hold theirs in the toggle, scroll and slider components.
 */
#include "content/demo/DemoInterface.h"

#include "content/ui/UiKit.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content::demo {

using namespace engine;
using namespace content::ui;

namespace {
void TapCounter(Transform& root) {
  auto* count = Label(root, "TapCount", "Taps: 0", 52, {0, -430}, {500, 80}, Color::White());
  auto* button = Button(root, "TapButton", {-250, -540}, {380, 140}, "Panel.png", "Tap me", palette::Accent, 56);
  Ref<engine::Text> label = count;
  // The count outlives this function because the callback holds a copy of the shared pointer. The
  // label is tested before use, so taps are still counted and logged when the reference is empty.
  auto taps = std::make_shared<int>(0);
  button->onClick.Add([label, taps] {
    ++*taps;
    if (label) label->SetText("Taps: " + std::to_string(*taps));
    Log::Info("Demo button tapped " + std::to_string(*taps));
  });
}

void ColourRow(Transform& root) {
  auto* row = Rect(root, "ColourRow", {0, -690}, {900, 130});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  const Color colours[] = {{1, 0.45f, 0.6f, 1}, {0.45f, 0.8f, 1, 1}, {1, 0.85f, 0.3f, 1}};
  const char* names[] = {"Pink", "Blue", "Yellow"};
  for (int i = 0; i < 3; ++i) {
    // The tiles sit at x = -300, 0 and 300; being 240 wide, they leave gaps of 60. The back is a
    // darker shade of the tick's colour, so a tile that is off still shows which colour it stands
    // for.
    auto* back = Image(*row, names[i], {-300.0f + 300.0f * i, 0}, {240, 120}, "Panel.png", colours[i] * 0.6f);
    auto* toggle = back->gameObject().AddComponent<engine::Toggle>();
    auto* tick = Image(back->transform(), "On", {}, {200, 90}, "Panel.png", colours[i]);
    // The tick takes no pointer hits, so a tap lands on the back, which carries the toggle.
    tick->SetRaycastTarget(false);
    toggle->SetTargetGraphic(back);
    toggle->SetGraphic(tick);
    // Pink starts on. The state is set without notifying and before the listener is added, so
    // building the row logs nothing.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    std::string name = names[i];
    toggle->onValueChanged.Add([name](bool on) { if (on) Log::Info("Demo colour " + name); });
  }
}

void AnimalList(Transform& root) {
  auto* view = Image(root, "AnimalList", {300, -150}, {380, 420}, "Panel.png", {1, 1, 1, 0.9f});
  view->gameObject().AddComponent<RectMask2D>();
  // Eight rows of 120 make the content 960 high, against a view of 420, so there is something to
  // scroll. The row count stands here, in the array and in the loop, and the three must agree.
  auto* content = Rect(view->transform(), "Content", {0, 0}, {360, 8 * 120});
  // Pivot and anchors at the top edge make the list start with its first row in view and let row
  // positions count downwards.
  content->SetPivot({0.5f, 1});
  content->SetAnchors({0.5f, 1}, {0.5f, 1});
  const char* animals[] = {"Cow", "Cat", "Dog", "Lion", "Pig", "Duck", "Frog", "Monkey"};
  for (int i = 0; i < 8; ++i) {
    auto* row = Rect(*content, animals[i], {}, {360, 110});
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Positions run from -60 for the first row to -900 for the eighth, the middles of the 120-high
    // slots; rows of 110 leave a gap of 10.
    row->SetAnchoredPosition({0, -60.0f - 120.0f * i});
    Image(*row, "Face", {-120, 0}, {100, 100}, std::string("AnimalFace_") + animals[i] + ".png");
    Label(*row, "Name", animals[i], 46, {50, 0}, {220, 100}, palette::Ink, TextAnchor::MiddleLeft);
  }
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->SetContent(content);
  // The cast is unchecked: it relies on the view's transform being a RectTransform, as the fill
  // and handle casts in SizeSlider do.
  scroll->SetViewport(static_cast<RectTransform*>(&view->transform()));
}

void SizeSlider(Transform& root) {
  auto* track = Image(root, "SizeSlider", {0, -830}, {800, 40}, "Panel.png", {1, 1, 1, 0.5f});
  auto* fill = Image(track->transform(), "Fill", {}, {}, "Panel.png", palette::Calm);
  static_cast<RectTransform&>(fill->transform()).Stretch();
  fill->SetRaycastTarget(false);
  auto* handle = Image(track->transform(), "Handle", {}, {90, 90}, "PlayButton.png");
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  slider->SetFillRect(static_cast<RectTransform*>(&fill->transform()));
  slider->SetHandleRect(static_cast<RectTransform*>(&handle->transform()));
  // Set before the listener is added, so the starting value is not logged. Later values are cut,
  // not rounded, to whole percent: 0.559 logs as 55%.
  slider->SetValue(0.5f);
  slider->onValueChanged.Add([](float v) { Log::Info("Demo slider " + std::to_string(static_cast<int>(v * 100)) + "%"); });
}
}  // namespace

void BuildDemoInterface() {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Canvas* canvas = CanvasRoot(nullptr, "DemoCanvas", 10);
  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  Transform& root = canvas->transform();
  Label(root, "Title", "Bramlet Wendrix engine", 64, {0, 860}, {1000, 100}, Color::White());
  TapCounter(root);
  ColourRow(root);
  AnimalList(root);
  SizeSlider(root);
}

}  // namespace content::demo
