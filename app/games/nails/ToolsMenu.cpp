/*
 * Folds a row of tool buttons behind a main button and fans them out on a tap. Start collects the
 * items from the children and remembers the main button's place, the origin for both Expand and
 * Collapse; ToggleMenu flips the state and runs one of the two. Separately from the animation,
 * ToolsClicked maps a button name to a colour and tells the listeners.
 */
#include "app/games/nails/ToolsMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

engine::Event<> ToolsMenu::Color_1, ToolsMenu::Color_2, ToolsMenu::Color_3;
std::string ToolsMenu::current_Color;

// Filled in Awake because ToolsMenu::Start already reads trans. On an object without a rect it
// stays null, and the menu leaves that item where it is.
void ToolsMenuItem::Awake() {
  itemName = name();
  img = GetComponent<engine::Image>();
  if (transform().isRect()) trans = static_cast<engine::RectTransform*>(&transform());
}

void ToolsMenu::Start() {
  if (transform().childCount() == 0) return;
  std::vector<engine::Transform*> children = transform().children();
  // Child 0 is the main button, so the items begin at 1; children without a ToolsMenuItem are
  // passed over.
  for (std::size_t i = 1; i < children.size(); ++i)
    if (auto* item = children[i]->gameObject().GetComponent<ToolsMenuItem>()) menuItems.push_back(item);
  engine::Transform* first = children[0];
  if (!first->isRect()) return;
  mainButton = static_cast<engine::RectTransform*>(first);
  if (auto* button = first->gameObject().GetComponent<engine::Button>()) {
    engine::Ref<ToolsMenu> me = this;
    button->onClick.Add([me] {
      if (me) me->ToggleMenu();
    });
  }
  // Drawn last so it stays on top of the folded items.
  first->SetAsLastSibling();
  mainButtonPosition = mainButton->anchoredPosition();
  for (auto& item : menuItems)
    if (item && item->trans) item->trans->SetAnchoredPosition(mainButtonPosition);
}

void ToolsMenu::ToggleMenu() {
  isExpanded = !isExpanded;
  if (isExpanded)
    Expand();
  else
    Collapse();
}

void ToolsMenu::Fade(ToolsMenuItem& item, float to, float duration) {
  if (!item.img) return;
  engine::Ref<engine::Image> img = item.img;
  // Starting from the current alpha keeps a fade that interrupts another from jumping.
  const float from = img->color().a;
  engine::tween::Float(
      from, to, duration,
      [img](float a) {
        if (!img) return;
        // The colour is read afresh at each step so that only its alpha is overwritten.
        engine::Color c = img->color();
        c.a = a;
        img->SetColor(c);
      },
      img.Get());
}

void ToolsMenu::Expand() {
  for (std::size_t i = 0; i < menuItems.size(); ++i) {
    ToolsMenuItem* item = menuItems[i].Get();
    if (!item || !item->trans) continue;
    const float width = item->trans->sizeDelta().x;
    // The spacing is added once, before the first item, not between items: with the main button at
    // x 0, spacing 20 and items 100 wide, the targets are 120, 220 and 320.
    const float x = mainButtonPosition.x + m_spacing.x + static_cast<float>(i + 1) * width;
    engine::tween::AnchorPosX(*item->trans, x, m_ExpandDuration)->SetEase(m_ExpandEase);
    // Must come before Fade, which takes its starting alpha from the image.
    if (item->img) {
      engine::Color c = item->img->color();
      c.a = 0;
      item->img->SetColor(c);
    }
    Fade(*item, 1, m_ExpandFadeDuration);
  }
  if (mainButton) {
    // Setting the angle first makes the turn start from the same place even if the previous one
    // was cut short.
    mainButton->SetLocalEulerAngles({0, 0, 0});
    engine::tween::LocalRotate(*mainButton, {0, 0, -30}, m_RotationDuration)->SetEase(m_RotationEase);
  }
}

void ToolsMenu::Collapse() {
  for (auto& ref : menuItems) {
    ToolsMenuItem* item = ref.Get();
    if (!item || !item->trans) continue;
    // Only x moves, back to where Start stacked the items on the main button.
    engine::tween::AnchorPosX(*item->trans, mainButtonPosition.x, m_CollapseDuration)
        ->SetEase(m_CollapseEase);
    Fade(*item, 0, m_CollapseFadeDuration);
  }
  if (mainButton) {
    mainButton->SetLocalEulerAngles({0, 0, -30});
    engine::tween::LocalRotate(*mainButton, {0, 0, 1}, m_RotationDuration)->SetEase(m_RotationEase);
  }
}

// The colour is stored before its event fires, so listeners can read current_Color. An unknown
// name changes nothing and fires nothing.
void ToolsMenu::ToolsClicked(const std::string& name) {
  if (name == "Color_1") {
    current_Color = "#FFFFFF";
    Color_1.Invoke();
  } else if (name == "Color_2") {
    current_Color = "#D7BBBB";
    Color_2.Invoke();
  } else if (name == "Color_3") {
    current_Color = "#876E6E";
    Color_3.Invoke();
  }
}
