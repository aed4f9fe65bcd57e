/*
 * Runs four passes over a tree in a fixed order. Calculate visits children before parents, so a
 * group can build on sizes already computed below it; Control visits parents before children, so
 * an inner group works within the size it was just given. Marking lays nothing out on the spot: it
 * flags a canvas or hands a root to the UISystem.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

enum class Pass { InputHorizontal, InputVertical, ControlHorizontal, ControlVertical };

void Calculate(Transform& t, Pass pass) {
  if (!t.gameObject().activeInHierarchy()) return;
  // Walks a copy, so a callback that changes the child list does not break the loop.
  for (Transform* child : std::vector<Transform*>(t.children())) Calculate(*child, pass);
  for (const auto& c : t.gameObject().components()) {
    if (!c->enabled() || !c->IsAlive()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
      if (pass == Pass::InputHorizontal)
        e->CalculateLayoutInputHorizontal();
      else
        e->CalculateLayoutInputVertical();
    }
  }
}

void RunController(ILayoutController& c, Pass pass) {
  if (pass == Pass::ControlHorizontal)
    c.SetLayoutHorizontal();
  else
    c.SetLayoutVertical();
}

void Control(Transform& t, Pass pass) {
  if (!t.gameObject().activeInHierarchy()) return;
  const auto& components = t.gameObject().components();
  // Round 0 runs the self controllers and round 1 the rest, so a group sees the size a fitter on
  // its object has just set.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : components) {
      if (!c->enabled() || !c->IsAlive()) continue;
      auto* controller = dynamic_cast<ILayoutController*>(c.get());
      if (!controller) continue;
      bool self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
      if (self == (round == 0)) RunController(*controller, pass);
    }
  }
  for (Transform* child : std::vector<Transform*>(t.children())) Control(*child, pass);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  Calculate(root, Pass::InputHorizontal);
  Control(root, Pass::ControlHorizontal);
  Calculate(root, Pass::InputVertical);
  Control(root, Pass::ControlVertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>()) {
    canvas->SetLayoutDirty();
    return;
  }
  // Climbs to the topmost rectangle, so marks from anywhere in one loose tree name the same root.
  RectTransform* top = &rect;
  while (auto* p = RectTransform::Of(top->parent())) top = p;
  ui::UISystem::Current().MarkLooseRoot(*top);
}

}  // namespace engine
