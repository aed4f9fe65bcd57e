#pragma once
// The physics toys' pictures: glossy balls and candy slopes for the ball pit, the swarms
// and their meadow, sea and garden, the birds and their sky, the rockets and the night.
namespace content::bake {
class AssetRegistry;
}

namespace content::art {

void RegisterPhysicsPictures(content::bake::AssetRegistry& registry);

}  // namespace content::art
