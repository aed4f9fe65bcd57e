/*
 * Each click moves m_index one place round the list and shows that sprite. The index is raised
 * before use, so from 0 the first click shows entry 1.
 */
#include "app/games/nails/Change_BG.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

void Change_BG::OnPointerClick(engine::PointerEventData& eventData) {
  engine::Log::Info("Change_BG pressed " +
                    (eventData.pointerPress ? eventData.pointerPress->name() : std::string("nothing")));
  if (m_Background_Sprites.empty()) return;
  // With three pictures the index runs 0, 1, 2, 0; the empty check above prevents a modulo by
  // zero.
  m_index = (m_index + 1) % static_cast<int>(m_Background_Sprites.size());
  if (auto* renderer = GetComponent<engine::SpriteRenderer>())
    renderer->SetSprite(m_Background_Sprites[static_cast<std::size_t>(m_index)]);
}
