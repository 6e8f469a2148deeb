// The statements that register the script's selectable areas: `select_area`, `select_mask`,
// `select_skip` and `select_clear`.
#include <climits>
#include <string>

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "scene/buffers.h"
#include "scene/menus.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/statement_table.h"

namespace scene {

namespace {
constexpr int kOutlineColour = 0xFFFFFF;
constexpr int kPictureStyle = 7;
constexpr int32_t kZoomKey = -2;

bool ReadName(std::string& name, bool required) {
  // In the required case any failure of RequiredName fails; in the optional case only a parameter
  // error fails, so an omitted name leaves `name` unchanged.
  return required ? tip::RequiredName(name, '.') : tip::OptionalName(name, '.') != tip::kParamError;
}

// The piece of a picture that a highlighted area shows, and where.
struct Reaction {
  std::string picture;
  // The key starts at -1, so an omitted key yields highlight style 0.
  int32_t rx = 0, ry = 0, rw = 0, rh = 0, dx = 0, dy = 0, key = -1;
};

// The picture and the piece's origin are required with `origin_required`, its size and place
// with `piece_required`.
bool ReadReaction(Reaction& r, bool origin_required, bool piece_required, int32_t key_low) {
  // The reads run in order and stop at the first failure. dx and dy are bounded by the 640x480
  // view. `key_low` is -2 for select_area, which admits the zoom key, and -1 for select_mask.
  return ReadName(r.picture, origin_required) && ReadNumberIn(r.rx, origin_required, 0, INT32_MAX) &&
         ReadNumberIn(r.ry, origin_required, 0, INT32_MAX) && ReadNumberIn(r.rw, piece_required, 1, INT32_MAX) &&
         ReadNumberIn(r.rh, piece_required, 1, INT32_MAX) && ReadNumberIn(r.dx, piece_required, 0, 639) &&
         ReadNumberIn(r.dy, piece_required, 0, 479) && ReadOptionalIn(r.key, key_low, 0xFFFFFF);
}

// The picture piece drawn at (dx, dy) when highlighted, with `key` transparent (-1 opaque).
bool SetPictureReaction(gfx::SelectableArea& area, const Reaction& r) {
  gfx::Bitmap* picture = ReactionPictureNamed(r.picture);
  if (!picture) return false;
  area.highlight_source = picture;
  area.highlight_x = r.rx;
  area.highlight_y = r.ry;
  area.piece_width = r.rw;
  area.piece_height = r.rh;
  area.piece_x = r.dx;
  area.piece_y = r.dy;
  // The key is stored shifted by one: -1 becomes 0 and colour 0 becomes 1.
  area.highlight_style = r.key + 1;
  // The unhighlighted look is SceneView at the piece's destination, so the place the piece covered
  // is restored.
  area.normal_source = state.SceneView;
  area.normal_x = r.dx;
  area.normal_y = r.dy;
  return true;
}

// Highlighted, the area's own picture is stretched into the rectangle (rx, ry, rw, rh).
void SetZoomReaction(gfx::SelectableArea& area, const Reaction& r) {
  area.highlight_source = area.normal_source = state.SceneView;
  area.highlight_x = area.normal_x = r.rx;
  area.highlight_y = area.normal_y = r.ry;
  area.piece_width = r.rw;
  area.piece_height = r.rh;
  area.piece_x = r.rx;
  area.piece_y = r.ry;
  // A highlight style of -1 distinguishes the zoom from the keyed picture styles, which are 0 and
  // up.
  area.highlight_style = -1;
}

void StmtSelectArea() {
  // The area slot is taken before any parameter is read. A null slot ends the statement with
  // nothing read.
  gfx::SelectableArea* area = AddArea();
  if (!area) return;
  int32_t style = 0, x = 0, y = 0, w = 0, h = 0;
  if (!ReadOptionalIn(style, 0, kPictureStyle) || !ReadNumberIn(x, 0, 639) || !ReadNumberIn(y, 0, 479) ||
      !ReadNumberIn(w, 1, INT32_MAX) || !ReadNumberIn(h, 1, INT32_MAX))
    return;
  // The piece defaults to the area's own rectangle: `select_area 7 10 20 30 40 pic 0 0` draws a
  // 30x40 piece of pic at (10, 20).
  Reaction reaction{.rw = w, .rh = h, .dx = x, .dy = y};
  // The picture and its origin are required only for style 7.
  if (!ReadReaction(reaction, style == kPictureStyle, false, -2)) return;
  area->target = state.WindowCanvas;
  area->x = x;
  area->y = y;
  area->width = w;
  area->height = h;
  area->code = state.menus.AreaCount;
  area->normal_source = state.SceneView;
  area->normal_x = x;
  area->normal_y = y;
  // Style 0 drops the normal source; styles 1 to 6 keep the style in highlight_x and the white
  // outline colour in highlight_y.
  if (style == 0) {
    area->normal_source = nullptr;
    area->normal_x = 0;
  } else if (style < kPictureStyle) {
    area->highlight_x = style;
    area->highlight_y = kOutlineColour;
  } else if (reaction.key == kZoomKey) {
    SetZoomReaction(*area, reaction);
  } else if (!SetPictureReaction(*area, reaction)) {
    return;
  }
  TerminateAreas();
}

void StmtSelectMask() {
  gfx::SelectableArea* area = AddArea();
  if (!area) return;
  int32_t style = 0, colour = 0;
  std::string mask_name;
  if (!ReadOptionalIn(style, 0, kPictureStyle)) return;
  if (style != 0 && style != kPictureStyle) {
    tip::Raise(tip::kErrorOutOfRange);
    return;
  }
  Reaction reaction;
  if (!tip::RequiredName(mask_name, '.') || !ReadNumberIn(colour, 0, 0xFFFFFF) ||
      !ReadReaction(reaction, style == kPictureStyle, style == kPictureStyle, -1))
    return;
  gfx::Bitmap* mask = ReactionPictureNamed(mask_name);
  if (!mask) return;
  area->target = state.WindowCanvas;
  area->mask = mask;
  // A mask area keeps its mask colour in x and has a 1x1 size.
  area->x = colour;
  area->width = area->height = 1;
  area->code = state.menus.AreaCount;
  if (style == kPictureStyle && !SetPictureReaction(*area, reaction)) return;
  TerminateAreas();
}

void StmtSelectSkip() {
  int32_t n = 1;
  if (tip::OptionalNumber(n) == tip::kParamError) return;
  // The sum is taken in 64 bits so a large n cannot overflow. A negative n shrinks the list: with
  // AreaCount 3 and n -1, the count is 2, the loop is skipped and AreaCount becomes 2.
  const int64_t count = int64_t{state.menus.AreaCount} + n;
  if (count < 0 || count > kMaxScriptAreas) {
    tip::Raise(tip::kErrorTooManyAreas);
    return;
  }
  while (state.menus.AreaCount < count) {
    // Each placeholder is a blank 1x1 area whose code is the count after its own increment, so
    // codes run from 1.
    gfx::SelectableArea& placeholder = state.menus.areas[state.menus.AreaCount++];
    placeholder = gfx::SelectableArea{};
    placeholder.width = placeholder.height = 1;
    placeholder.code = state.menus.AreaCount;
  }
  state.menus.AreaCount = static_cast<int32_t>(count);
  TerminateAreas();
}

// select_clear takes no parameters.
void StmtSelectClear() { ClearAreas(); }

using enum tip::Params;

constexpr tip::StatementRow kAreaStatements[] = {
    {"select_area", kAfterKeyword, StmtSelectArea},
    {"select_mask", kAfterKeyword, StmtSelectMask},
    {"select_skip", kAfterKeyword, StmtSelectSkip},
    {"select_clear", kAfterKeyword, StmtSelectClear},
};
}  // namespace

std::span<const tip::StatementRow> AreaStatements() { return kAreaStatements; }

}  // namespace scene
