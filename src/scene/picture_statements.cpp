// The picture statements: cg_back, cg_parts, cg_face and cg_change. They change the scene
// buffers only; `draw` shows the result.
#include <cstdint>
#include <string>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/fills.h"
#include "gfx/shading.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/overlay.h"
#include "scene/overlay_state.h"
#include "scene/pictures.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "scene/statements.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/state.h"

namespace scene {

namespace {

// The parameters of cg_parts and cg_face.
struct PartsParameters {
  std::string name;
  int32_t x = 0, y = 0;
  PictureLook look{gfx::kTopLeftColour, gfx::kNoColour, 100};
  PicturePart part;
};

bool ReadLook(PictureLook& look) {
  if (!ReadOptionalIn(look.key, gfx::kTopLeftColour, kLargestColour) ||
      !ReadOptionalIn(look.shadow, gfx::kTopLeftColour, kLargestColour))
    return false;
  if (look.key == look.shadow && look.key != gfx::kNoColour) {
    tip::Raise(tip::kErrorOutOfRange);
    return false;
  }
  if (tip::OptionalNumber(look.percent) == tip::kParamError) return false;
  return look.shadow == gfx::kNoColour || tip::InRange(look.percent, 0, 200);
}

bool ReadPartsParameters(PartsParameters& p) {
  return tip::RequiredName(p.name) && tip::RequiredNumber(p.x) && tip::RequiredNumber(p.y) && ReadLook(p.look) &&
         ReadOptionalIn(p.part.x, -1, kLargestInt) && ReadOptionalIn(p.part.y, -1, kLargestInt) &&
         ReadOptionalIn(p.part.w, 0, kLargestInt) && ReadOptionalIn(p.part.h, 0, kLargestInt) && !tip::state.TipError;
}

void StmtCgBack() {
  std::string name;
  int32_t overlay = 1;
  if (!tip::RequiredName(name) || tip::OptionalNumber(overlay) == tip::kParamError || tip::state.TipError) return;
  state.ScreenKind = kScreenBackground;
  RemoveAnimation(-1, -1);
  DrawPicture(kPictureDirectory, name, 0, 0, PictureLook{}, PicturePart{}, state.SceneBase, state.SceneView);
  state.overlay_state.OverlayMode = kOverlayBackground;
  if (overlay != 0) {
    OverlayFromBackground(name);
    StampPlates();
  } else {
    DropPlates();
  }
}

// Reads the parameters of cg_parts or cg_face and draws the picture into `target`; false when
// the parameters were faulty.
bool DrawPartsStatement(gfx::Bitmap* target, gfx::Bitmap* copy_to) {
  PartsParameters p;
  if (!ReadPartsParameters(p)) return false;
  state.ScreenKind = kScreenDrawnOver;
  DrawPicture(kPictureDirectory, p.name, p.x, p.y, p.look, p.part, target, copy_to);
  return true;
}

void StmtCgParts() {
  if (DrawPartsStatement(state.SceneBase, state.SceneView)) StampPlates();
}

// Faces do not stamp the plates again, so a face covers a plate.
void StmtCgFace() { DrawPartsStatement(state.SceneView, nullptr); }

// The rectangle of cg_change: negative corners become 0, the size is cut at the right and
// bottom edges. False when nothing of it lies in the scene.
bool ClipChange(int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
  const int64_t width = state.SceneBase->width(), height = state.SceneBase->height();
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (int64_t{x} + w > width) w = static_cast<int32_t>(width - x);
  if (int64_t{y} + h > height) h = static_cast<int32_t>(height - y);
  return x < width && y < height && w > 0 && h > 0;
}

void StmtCgChange() {
  int32_t mode = 0;
  if (tip::OptionalNumber(mode) == tip::kParamError) return;
  int32_t value = mode == 0 ? 0 : 100;
  if (tip::OptionalNumber(value) == tip::kParamError) return;
  if ((mode == 0 && !tip::InRange(value, 0, kLargestColour)) || (mode == 1 && !tip::InRange(value, 0, 200))) return;
  int32_t x = 0, y = 0, w = kLargestInt, h = kLargestInt;
  for (int32_t* v : {&x, &y, &w, &h})
    if (tip::OptionalNumber(*v) == tip::kParamError) return;
  if (tip::state.TipError || !state.SceneBase || !state.SceneView) return;
  state.ScreenKind = kScreenDrawnOver;
  if (!ClipChange(x, y, w, h)) return;
  for (gfx::Bitmap* buffer : {state.SceneBase, state.SceneView}) {
    if (mode == 0)
      gfx::FillArea(&buffer->canvas(), static_cast<uint32_t>(value), x, y, w, h);
    else
      gfx::ShadeArea(buffer, value, x, y, w, h);
  }
}

using enum tip::Params;

constexpr tip::StatementRow kPictureStatements[] = {
    {"cg_back", kAfterKeyword, StmtCgBack},
    {"cg_parts", kAfterKeyword, StmtCgParts},
    {"cg_face", kAfterKeyword, StmtCgFace},
    {"cg_change", kAfterKeyword, StmtCgChange},
};
}  // namespace

std::span<const tip::StatementRow> PictureStatements() { return kPictureStatements; }

}  // namespace scene
