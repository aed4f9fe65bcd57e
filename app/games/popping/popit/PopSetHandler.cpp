/*
 * Gathers the pops among the set's direct children and passes setup and reset on to them. InitPops
 * has to run first, since the other two walk the list it fills.
 */
#include "app/games/popping/popit/PopSetHandler.h"

#include "app/games/popping/popit/PopHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace VidOvEzuzu::Common::Scripts {

int PopSetHandler::InitPops() {
  _popHandlers.clear();
  for (engine::Transform* child : transform().children())
    if (auto* pop = child->gameObject().GetComponent<PopHandler>()) _popHandlers.emplace_back(pop);
  return static_cast<int>(_popHandlers.size());
}

void PopSetHandler::SetUpPop(const PopSprite& popSprite, const std::function<void()>& onPop) {
  for (auto& pop : _popHandlers)
    if (pop) pop->SetUpPop(popSprite, onPop);
}

void PopSetHandler::ResetAllPops() {
  // Pops still raised are left alone.
  for (auto& pop : _popHandlers)
    if (pop && pop->IsPopped()) pop->ResetPop();
}

}  // namespace VidOvEzuzu::Common::Scripts
