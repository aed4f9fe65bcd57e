#pragma once
// The plugin's persistent object: the facade and its handlers, the two audio sources,
// the common canvas with every adult panel, the touch blocker on top, the debug console
// and the transition curtain.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates {

engine::GameObject* BuildPluginObject(engine::Transform* parent);

}  // namespace content::templates
