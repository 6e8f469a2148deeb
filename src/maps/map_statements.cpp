// The statements that show a map and change its cells: map_back and map_parts.
#include <string>

#include "maps/character_roster.h"
#include "maps/map_drawing.h"
#include "maps/map_file.h"
#include "maps/map_screen.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "maps/statements.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "tip/error_codes.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/state.h"

namespace maps {

namespace {
constexpr int32_t kLargestCoordinate = 32767;
constexpr int32_t kLargestChipValue = 66559;

// The name and position default to the current map's, so a bare map_back reloads the current map
// at the current view; characters are reset only when the name differs from the loaded one
// ignoring case.
void StmtMapBack() {
  MapState& m = state.map_state;
  std::string name = m.MapName;
  int32_t x = m.MapScrollX, y = m.MapScrollY, follow = 0;
  if (tip::OptionalName(name, '.') == tip::kParamError) return;
  // The name is empty when none was given and no map is loaded.
  if (name.empty()) {
    tip::Raise(tip::kErrorBadParameter);
    return;
  }
  // Every parameter is read before anything changes, so a bad parameter leaves the screen kind,
  // characters and map as they were.
  if (!scene::ReadOptionalIn(x, 0, kLargestCoordinate) || !scene::ReadOptionalIn(y, 0, kLargestCoordinate) ||
      tip::OptionalNumber(follow) == tip::kParamError || tip::state.TipError)
    return;
  scene::state.ScreenKind = scene::kScreenMap;
  scene::RemoveAnimation(-1, -1);
  if (!SameNameIgnoringCase(name, m.MapName)) ResetCharacters();
  if (!LoadMap(name)) {
    tip::Raise(tip::kErrorMapUnreadable);
    return;
  }
  // The view position and follow id are stored only after the map loaded; ShowMap then draws the
  // frame and the map at that position.
  m.MapScrollX = x;
  m.MapScrollY = y;
  m.FollowId = follow;
  ShowMap();
}

void StmtMapParts() {
  int32_t x = 0, y = 0;
  if (!scene::ReadNumberIn(x, 0, kLargestCoordinate) || !scene::ReadNumberIn(y, 0, kLargestCoordinate)) return;
  // The cell's current chip, flags and event become the defaults, so parameters left out keep
  // their old values: map_parts 3,4,120 changes only the chip of cell (3,4).
  const CellValue current = ReadCell(x, y);
  int32_t chip = current.chip, flags = current.flags, event = current.event;
  if (!scene::ReadOptionalIn(chip, 0, kLargestChipValue) || !scene::ReadOptionalIn(flags, 0, 15) ||
      !scene::ReadOptionalIn(event, 0, 1023) || tip::state.TipError)
    return;
  if (scene::state.ScreenKind == scene::kScreenBackground) {
    tip::Raise(tip::kErrorWrongScreen);
    return;
  }
  // With no map loaded the statement does nothing and raises no error.
  if (!state.map_state.Loaded()) return;
  if (!state.map_state.Inside(x, y)) {
    tip::Raise(tip::kErrorOutOfRange);
    return;
  }
  WriteCell(x, y, {chip, event, flags});
  // The map is redrawn only while it is on screen; on any other screen the change shows at the
  // next ShowMap.
  if (scene::state.ScreenKind == scene::kScreenMap) FullRedraw();
}

using enum tip::Params;

constexpr tip::StatementRow kMapStatements[] = {
    {"map_back", kAfterKeyword, StmtMapBack},
    {"map_parts", kAfterKeyword, StmtMapParts},
};
}  // namespace

std::span<const tip::StatementRow> MapStatements() { return kMapStatements; }

}  // namespace maps
