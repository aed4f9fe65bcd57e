#pragma once
// Box2D does not wake bodies resting on something that was teleported or reshaped; a ball
// asleep on a platform that a tween moves would otherwise hang in the air.
#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

namespace engine::physics {

inline void WakeTouching(b2Body* body) {
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

}  // namespace engine::physics
