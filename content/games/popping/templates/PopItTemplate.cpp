/*
 * Builds the pop-it scene: a backdrop, every toy in the list, and a tab canvas with one tab per
 * toy. Toys and tabs are made from the same list in the same order, so the child at position i
 * under "Toys" belongs to tab i. All toys are built up front in the same place and none is hidden
 * here; PopItGameHandler gets the toys' parent and the tab row to work with.
 */
#include "content/games/popping/templates/PopItTemplate.h"

#include <string>
#include <vector>

#include "app/games/popping/popit/PopHandler.h"
#include "app/games/popping/popit/PopItGameHandler.h"
#include "app/games/popping/popit/PopItToyHandler.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/games/popping/templates/PoppingTemplateKit.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace content::templates::popping {

using namespace engine;
using namespace VidOvEzuzu::Common::Scripts;
namespace list = content::games::popping;
namespace kit = content::ui;

namespace {
constexpr float kToyY = -1.0f;     // world units: below the tab row
constexpr float kToyScale = 0.95f;  // the widest toy fits a phone's width with a margin
constexpr int kBodyOrder = 0;
constexpr int kPopOrder = 1;
}  // namespace

GameObject* BuildPopItToy(Transform* parent, int index) {
  // The index is not checked, so it must lie within the toy list; a negative value would turn into
  // a huge one in the cast.
  const list::PopItToy& toy = list::PopItToys()[static_cast<size_t>(index)];
  GameObject* go = GameObject::Create(toy.name, parent);
  go->transform().SetLocalPosition({0, kToyY, 0});
  go->transform().SetLocalScale({kToyScale, kToyScale, 1});
  auto* handler = go->AddComponent<PopItToyHandler>();
  // The body is the toy's own picture, not a set: it lives on the toy's object.
  auto* body = go->AddComponent<SpriteRenderer>();
  body->SetSprite(TextureSprite(list::PopItBodyAddress(toy), list::kPopItBodyPixelsPerUnit));
  body->SetSortingOrder(kBodyOrder);
  // Each row becomes one child set and one entry in _popSprites, so entry r holds the pictures for
  // child "Row" r + 1. Names count from 1 while picture addresses count from 0: the first row is
  // "Row1" but uses PopAddress(0, ...).
  for (size_t row = 0; row < toy.rows.size(); ++row) {
    const int r = static_cast<int>(row);
    GameObject* set = GameObject::Create("Row" + std::to_string(row + 1), &go->transform());
    // Restarts for each row, so "Pop1" exists once per row and is unique only within its set.
    int n = 0;
    for (const list::PopSpot& spot : list::PopRow(toy, r)) {
      SpriteRenderer* pop = SpriteObject(set->transform(), "Pop" + std::to_string(++n), list::PopAddress(r, false),
                                         kPopOrder, {spot.x, spot.y, 0});
      // Slightly under half the pitch, so neighbours one pitch apart never overlap and a touch
      // hits one pop. With a pitch of 1 the radius is 0.49, which leaves a gap of 0.02.
      pop->gameObject().AddComponent<CircleCollider2D>()->SetRadius(toy.pitch / 2 * 0.98f);
      pop->gameObject().AddComponent<PopHandler>();
    }
    // The order inside the pair matters: first the picture for false, which the pops start with,
    // then the one for true.
    handler->_popSprites.push_back({Picture(list::PopAddress(r, false)), Picture(list::PopAddress(r, true))});
  }
  return go;
}

GameObject* BuildPopIt(Transform* parent) {
  GameObject* root = GameObject::Create("PopIt", parent);
  Transform& t = root->transform();
  auto* game = root->AddComponent<PopItGameHandler>();
  game->_notificationPanelBackground = Picture("UpperPanel_PopIt.png");
  game->_popItBg = Sound("PopIt Music.wav");
  game->_popSound = Sound("PopItPress.wav");
  game->_flipSound = Sound("PopItFlip.wav");
  Backdrop(t, list::kPopItBackground);

  GameObject* toys = GameObject::Create("Toys", &t);
  game->_toysParentTransform = &toys->transform();
  // The order of this loop sets the order of the children, which has to match the order of the
  // tabs built below.
  for (size_t i = 0; i < list::PopItToys().size(); ++i) BuildPopItToy(&toys->transform(), static_cast<int>(i));

  Canvas* canvas = GameCanvas(t, "TabCanvas", 10, "Foreground");
  game->_canvas = canvas;
  engine::Image* circle = kit::Image(canvas->transform(), "TransitionCircle", {}, {240, 240}, list::kHubCircle);
  // The circle shares a canvas with the tabs and must not catch touches meant for them.
  circle->SetRaycastTarget(false);
  game->_transitionPanel = &circle->transform();
  std::vector<std::string> names, pictures;
  // Both lists grow in the same pass because TabRow reads pictures[i] for every names[i].
  for (const list::PopItToy& toy : list::PopItToys()) {
    names.emplace_back(toy.name);
    pictures.push_back(list::PopItTabAddress(toy));
  }
  // The first tab starts on, but TabRow sets it without a notification, so no change event
  // announces it.
  game->_contentRect = TabRow(*canvas, names, pictures, 0);
  return root;
}

}  // namespace content::templates::popping
