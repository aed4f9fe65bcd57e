/*
 * Moves the jelly each frame along its named direction, then hands JellyPopping the edge to watch.
 */
#include "app/games/popping/jelly/JellyForwardMovement.h"

#include "app/games/popping/jelly/JellyPopping.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using Edge = JellyPopping::DirectionForDestroy;

void JellyForwardMovement::Update() {
  const std::string& dir = _movingDirection;
  // Only Bottom and Left carry a negative speed; the diagonals keep it positive and set their
  // signs below.
  _directionalSpeed = (dir == "Bottom" || dir == "Left") ? -_speed : _speed;
  const float d = _directionalSpeed * engine::Time().deltaTime();
  engine::Vec3 p = transform().position();
  Edge edge;
  if (dir == "Top" || dir == "Bottom") {
    p.y += d;
    edge = dir == "Top" ? Edge::Top : Edge::Bottom;
  } else if (dir == "betTopRight") {
    // Both axes get the full step, so speed 6 covers about 8.5 units per second along a diagonal.
    p.x += d, p.y += d, edge = Edge::Top;
  } else if (dir == "betTopLeft") {
    p.x -= d, p.y += d, edge = Edge::Top;
  } else if (dir == "betBottomRight") {
    p.x += d, p.y -= d, edge = Edge::Bottom;
  } else if (dir == "betBottomLeft") {
    p.x -= d, p.y -= d, edge = Edge::Bottom;
  } else {
    // Any unlisted name also lands here and travels right.
    p.x += d;
    edge = dir == "Left" ? Edge::Left : Edge::Right;
  }
  p.z = 0;
  transform().SetPosition(p);
  if (auto* jelly = GetComponent<JellyPopping>()) jelly->_directionForDestroy = edge;
}
