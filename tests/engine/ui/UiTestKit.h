#pragma once
// A small interface scene for the tests: a 1080 x 1920 screen, an event system, canvases
// scaled from the 1080 x 1920 reference, and helpers that place rectangles, images and
// buttons in canvas units (centre of the canvas = origin of anchoredPosition).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Services.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine::uitest {

class UiTest : public ::testing::Test {
 public:
  UiTest() {
    platform::Services::Display().SetSize(1080, 1920);
    eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  ~UiTest() override { platform::Services::Reset(); }

  Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name, nullptr, true);
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return canvas;
  }
  // A rectangle anchored at its parent's centre.
  RectTransform* MakeRect(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::Create(name, &parent, true);
    auto* rt = static_cast<RectTransform*>(&go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  Image* MakeImage(const std::string& name, Transform& parent, Vec2 position, Vec2 size) {
    return MakeRect(name, parent, position, size)->gameObject().AddComponent<Image>();
  }
  Button* MakeButton(const std::string& name, Transform& parent, Vec2 position, Vec2 size, int* clicks) {
    Image* image = MakeImage(name, parent, position, size);
    Button* b = image->gameObject().AddComponent<Button>();
    if (clicks) b->onClick.Add([clicks] { ++*clicks; });
    return b;
  }
  // The screen pixel at a point given in canvas units from the centre (scale 1 screens).
  static Vec2 Screen(Vec2 canvasPoint) { return Vec2{540, 960} + canvasPoint; }

  testing::TestWorld tw;
  InputScript input{[this] { tw.Step(); }};
  EventSystem* eventSystem = nullptr;
};

// Records the pointer events an object receives, in order.
class EventRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }

 protected:
  void Note(const std::string& what) {
    if (log) log->push_back(what + " " + gameObject().name());
  }
};

}  // namespace engine::uitest
