#pragma once
// The two 640x480 scene buffers and what the window repaints from.
#include <cstdint>

namespace gfx {
class Bitmap;
}

namespace scene {

// The main window's drawing surface (the window picture the host presents).
extern gfx::Bitmap* WindowCanvas;
// The composed picture that `draw` shows: SceneBase plus faces, plates and the message window.
extern gfx::Bitmap* SceneView;
// The scene proper: background, parts and colour changes.
extern gfx::Bitmap* SceneBase;
// Which buffer the window repaints from; null before the buffers exist and during shutdown.
extern gfx::Bitmap* ShownPicture;

// 0 nothing, 1 background, 2 map, 3 picture drawn over.
extern int32_t ScreenKind;
extern int32_t LastDrawnKind;

void CreateSceneBuffers();
void FreeSceneBuffers();

}  // namespace scene
