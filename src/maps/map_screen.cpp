/*
 * ShowMap draws the frame picture into SceneBase, then FullRedraw redraws everything. It draws the
 * map at its last cell-aligned scroll into SceneBase, then the overlay, copies the result to
 * SceneView and puts the map plates on it. DrawView redraws the map at the last view origin into
 * another picture, and MovingOnce reports a character moving through a move-once list.
 */
#include "maps/map_screen.h"

#include "gfx/bitmap.h"
#include "gfx/copies.h"
#include "maps/character_motion.h"
#include "maps/chip_characters.h"
#include "maps/map_drawing.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "scene/buffers.h"
#include "scene/overlay.h"
#include "scene/pictures.h"
#include "scene/state.h"

namespace maps {

namespace {
constexpr std::string_view kFramePicture = "WAKU_1";
}  // namespace

bool MovingOnce() {
  const CharacterTable& t = state.characters;
  for (int i = 0; i < t.CharacterCount && i < kMaxCharacters; ++i)
    if (t.records[i].State == kStateMoving && t.records[i].MoveOnce) return true;
  return false;
}

void DrawView(gfx::Bitmap* view) {
  if (view && state.map_state.Loaded()) DrawMap(state.map_state.MapViewX, state.map_state.MapViewY, *view);
}

void FullRedraw() {
  if (!scene::state.SceneBase || !scene::state.SceneView) return;
  if (state.map_state.Loaded())
    DrawMap(state.map_state.MapScrollX * kCellSize, state.map_state.MapScrollY * kCellSize, *scene::state.SceneBase);
  scene::OverlayFromMap();
  gfx::CopyBitmap(scene::state.SceneBase, scene::state.SceneView);
  scene::PutMapPlates(&scene::state.SceneView->canvas());
}

bool ShowMap() {
  // A nonzero result from DrawPicture answers false with no redraw.
  if (scene::DrawPicture("DATA\\", kFramePicture, 0, 0, scene::PictureLook{}, scene::PicturePart{}, scene::state.SceneBase,
                         nullptr))
    return false;
  FullRedraw();
  return true;
}

}  // namespace maps
