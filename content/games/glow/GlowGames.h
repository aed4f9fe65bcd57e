#pragma once
// The glow family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::glow {

inline constexpr data::GameInfo kGlowDrawing{"GlowDrawing", U'\U00002728', 0x9C8CFF, 0x4327C9};  // sparkles
inline constexpr data::GameInfo kMirrorDrawing{"MirrorDrawing", U'\U0001F98B', 0xA5F0FF, 0x5A74FF};  // butterfly: two matching halves
inline constexpr data::GameInfo kMandala{"Mandala", U'\U0001F338', 0xFFC9F2, 0xB45CFF};  // blossom

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::glow
