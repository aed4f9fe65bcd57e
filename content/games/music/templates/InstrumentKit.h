#pragma once
// Builders the instrument templates share: a key (a collider that plays a note, with its
// picture as first child), the effects a key shows, a burst of notes, the backdrop and the
// backing-track buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace content::templates::music {

// The play area between the upper panel and the toolbar, in world units.
inline constexpr float kPlayTop = 6.4f;
inline constexpr float kPlayBottom = -5.2f;

std::shared_ptr<const engine::audio::AudioClip> Sound(const std::string& address);
engine::SpriteRenderer* SpriteAt(engine::Transform& parent, const std::string& name, const std::string& picture,
                                 engine::Vec3 position, float scale, int order);

struct KeyLayout {
  std::string name;
  std::string picture;
  std::string note;       // the clip's address
  engine::Vec3 position;  // world, relative to the instrument
  engine::Vec2 box;       // collider size; zero for a round key
  float radius = 0;       // round keys
  int order = 0;          // sorting order of the picture
  float lookScale = 1;    // the picture's own scale under the key
};
// A key object with its collider and note; its picture is child 0.
engine::GameObject* Key(engine::Transform& instrument, const KeyLayout& layout);
// A small burst of notes in `colour` from the key, played by the key's particle effect.
void NoteBurst(engine::GameObject& key, engine::Color colour, int order);
void Backdrop(engine::Transform& instrument, int instrumentIndex);
// A row of backing-track buttons with the instrument's mode manager; `defaultMode` is an
// index into `modes` (or -1 for none).
void Modes(engine::Transform& instrument, const std::vector<int>& modes, int defaultMode, engine::Vec3 centre,
           float spacing, float scale);

}  // namespace content::templates::music
