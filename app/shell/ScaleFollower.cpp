/*
 * Copies the leader's local scale in each late update; without a leader nothing changes.
 */
#include "app/shell/ScaleFollower.h"

void ScaleFollower::LateUpdate() {
  if (leader) transform().SetLocalScale(leader->localScale());
}
