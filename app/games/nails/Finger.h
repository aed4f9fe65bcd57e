#pragma once
// One finger of the hand and where the camera goes to show its nail.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct Finger {
  engine::Ref<engine::GameObject> fingerObject;
  engine::Vec3 cameraPosition{0, 0, -10};
  engine::Vec3 cameraRotation{};  // Euler degrees
  float cameraZoom = 7.68f;       // orthographic half height while this nail is shown
};
