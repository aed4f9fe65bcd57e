#pragma once
// The glow games draw their lines in plain colour; the glow comes from a camera that
// takes the game camera's picture as the top of its stack and blooms the whole of it.
namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace glow {

// The main camera joins the stack of `postProcessing` as an overlay and takes its height.
// The game's canvas is left a screen overlay on purpose (see the definition).
void SetCameras(engine::Camera* main, engine::Camera* postProcessing, engine::Canvas* canvas);
// Undoes SetCameras when the game goes: the main camera draws on its own again, so the
// screen is never left without a camera while the next game is put in place.
void ReleaseCameras(engine::Camera* main, engine::Camera* postProcessing);

}  // namespace glow
