#pragma once
// Putting SceneView on the window: the thirteen transition effects of `draw`, the copies of
// `draw_back` and the one-step map presentation.
#include <cstdint>

namespace scene {

constexpr int kHighestEffect = 13;

// An effect with its frame time, step and point (position or centre).
struct EffectRequest {
  int32_t effect = 0;
  int32_t time = 100;
  int32_t step = 1;
  int32_t x = 320;
  int32_t y = 240;
};

// The step and point an effect takes when the script leaves them out.
EffectRequest EffectDefaults(int32_t effect);

// Runs the effect from what the window shows to SceneView.
void RunEffect(const EffectRequest& request);

// `draw_back` modes: 1 window into SceneView, 2 window into SceneBase, 3 window into both,
// 4 SceneView into SceneBase, 5 SceneBase into SceneView.
void CopyBack(int32_t mode);

// Before an effect on a map: the chip characters' start pass and the full map redraw, so that
// SceneView shows the map.
void PrepareMapForDraw();
// After an effect on a map: the map plates, then the moves of characters that walk once are
// shown step by step until none is left; then the full map redraw.
void FollowMapMoves();

// Draws the map at its scroll position onto SceneView with its plates and shows SceneView in
// the window; nothing when `changed` is 0.
void PresentMap(int changed);

}  // namespace scene
