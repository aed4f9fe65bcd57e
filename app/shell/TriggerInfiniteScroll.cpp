/*
 * Calls Init on every enable, so Init must cope with repeated runs.
 */
#include "app/shell/TriggerInfiniteScroll.h"

#include "app/shell/InfiniteScroll.h"

void TriggerInfiniteScroll::OnEnable() {
  if (infiniteScroll) infiniteScroll->Init();
}
