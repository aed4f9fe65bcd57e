#pragma once
// Where the next rising object starts across the screen: a random x within ±range that
// keeps at least `minimum` from the previous one, so two never climb on top of each
// other. A point too close moves to exactly `minimum` away on its own side, or to the
// mirror of that across the centre when that would reach the edge.
namespace popping {

float SpacedSpawnX(float drawn, float previous, float range, float minimum);

}  // namespace popping
