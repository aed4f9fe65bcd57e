#pragma once
// The part of a key its effects move, scale and tint: the picture under the key (its first
// child), so the key's own collider stays where the finger expects it.
namespace engine {
class Component;
class Transform;
}  // namespace engine

// Null when the key has no child.
engine::Transform* KeyEffectTarget(const engine::Component& effect);
