#pragma once
// Where a banner is anchored on the screen.
namespace engine::platform::ads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace engine::platform::ads
