#pragma once
// The three glow drawing games the hub switches between; each root is named after its
// template, which is also the name of its tab.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::glow {

engine::GameObject* BuildGlowColoring(engine::Transform* parent);
engine::GameObject* BuildMirrorColoring(engine::Transform* parent);
engine::GameObject* BuildMandalaArt(engine::Transform* parent);

}  // namespace content::templates::glow
