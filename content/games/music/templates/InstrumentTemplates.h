#pragma once
// The four instruments, each a template loaded by its toolbar toggle's name.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::music {

inline constexpr const char* kPiano = "Instrument_Piano";
inline constexpr const char* kXylophone = "Instrument_Xylophone";
inline constexpr const char* kDrums = "Instrument_Drums";
inline constexpr const char* kTrumpet = "Instrument_Trumpet";

engine::GameObject* BuildPiano(engine::Transform* parent);
engine::GameObject* BuildXylophone(engine::Transform* parent);
engine::GameObject* BuildDrums(engine::Transform* parent);
engine::GameObject* BuildTrumpet(engine::Transform* parent);

}  // namespace content::templates::music
