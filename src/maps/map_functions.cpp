/*
 * Script functions that read map and character state, listed in kFunctions for MapFunctions to
 * hand out. The chr_ functions read one required id argument in 0-255 and answer 0 after an
 * argument error. An id with no character gives -1 for chr_x and chr_y and 0 for chr_d and
 * chr_moving.
 */
#include "maps/map_functions.h"

#include <cstdint>
#include <string>

#include "maps/chip_characters.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/parameters.h"

namespace maps {

namespace {

int32_t MapEventFunction() { return state.map_state.MapEventNumber; }

// -1 unless the scene last drew the map screen; otherwise the last cell-aligned view column.
int32_t MapXFunction() { return scene::state.LastDrawnKind == scene::kScreenMap ? state.map_state.MapScrollX : -1; }

int32_t MapYFunction() { return scene::state.LastDrawnKind == scene::kScreenMap ? state.map_state.MapScrollY : -1; }

// Reads a character id (0-255); false after an error.
bool ReadCharacterId(const ChipCharacter*& character) {
  int32_t id = 0;
  if (!tip::RequiredArgument(id) || !tip::InRange(id, 0, 255)) return false;
  character = FindCharacter(id);
  return true;
}

int32_t ChrXFunction() {
  const ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c)) return 0;
  return c ? c->CellX : -1;
}

int32_t ChrYFunction() {
  const ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c)) return 0;
  return c ? c->CellY : -1;
}

int32_t ChrDFunction() {
  const ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c)) return 0;
  // Only the last decimal digit of Facing is reported.
  return c ? c->Facing % 10 : 0;
}

int32_t ChrMovingFunction() {
  const ChipCharacter* c = nullptr;
  // Nonzero only for characters whose StartState is 3: 10 while State is -2, the facing digit
  // while State is 3.
  if (!ReadCharacterId(c) || !c || c->StartState != 3) return 0;
  if (c->State == -2) return 10;
  if (c->State == 3) return c->Facing % 10;
  return 0;
}

using enum tip::Params;

constexpr tip::FunctionRow kFunctions[] = {
    {"map_event", kInParentheses, MapEventFunction},
    {"map_x", kInParentheses, MapXFunction},
    {"map_y", kInParentheses, MapYFunction},
    {"chr_x", kInParentheses, ChrXFunction},
    {"chr_y", kInParentheses, ChrYFunction},
    {"chr_d", kInParentheses, ChrDFunction},
    {"chr_moving", kInParentheses, ChrMovingFunction},
};
}  // namespace

std::span<const tip::FunctionRow> MapFunctions() { return kFunctions; }

std::string ShownMapName() { return state.map_state.MapName; }

// An empty name makes the next LoadMap read its file again, even for the same map.
void ForgetShownMap() { state.map_state.MapName.clear(); }

}  // namespace maps
