#pragma once
// The two 640x480 scene buffers (in scene::State) and the screen kinds.
#include <cstdint>

namespace scene {

// ScreenKind and LastDrawnKind values: what the scene view shows.
constexpr int32_t kScreenNothing = 0;
constexpr int32_t kScreenBackground = 1;
constexpr int32_t kScreenMap = 2;
constexpr int32_t kScreenDrawnOver = 3;  // a picture drawn over the background

void CreateSceneBuffers();
void FreeSceneBuffers();

}  // namespace scene
