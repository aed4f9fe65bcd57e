#pragma once
// The incoming call of the selection screen: a panel below the bottom edge with the
// caller's face and the answer and hang-up handsets, and the component that rings it.
namespace engine {
class Transform;
}
class ReceivedCallingManager;

namespace content::templates::shell {

ReceivedCallingManager* BuildIncomingCallPanel(engine::Transform& canvas);

}  // namespace content::templates::shell
