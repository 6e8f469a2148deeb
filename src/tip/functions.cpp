#include "tip/functions.h"

#include <cstring>

#include "game/card_table.h"
#include "game/input.h"
#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/random.h"
#include "host/shared_state.h"
#include "maps/chip_characters.h"
#include "maps/map_state.h"
#include "scene/overlay_state.h"
#include "scene/buffers.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/variables.h"

namespace tip {

namespace {
constexpr int32_t kMapKind = 2;

// A required argument: missing raises `missing_code`.
bool RequiredArg(int32_t& value, int missing_code = 12) {
  const int answer = OptionalNumberInParens(value);
  if (answer == kParamAbsent) Raise(missing_code);
  return answer == kParamPresent;
}

// An optional argument with its default; false after an error.
bool OptionalArg(int32_t& value) { return OptionalNumberInParens(value) != kParamError; }

// `system` 0: the 256 key-state bytes into a byte array from the named element on.
int32_t KeyStatesIntoArray() {
  int32_t index = 0;
  const IdentRecord* record = ResolveVariable(&index);
  if (!record) return 0;
  const VariableRef ref = CurrentVariable;
  SkipBlanks();
  if (record->element_code != 1 || record->count - index < 256) {
    Raise(23);
    return 0;
  }
  uint8_t* place = AreaBlock(ref.area).data() + ref.offset;
  if (host::lib.AppActive)
    std::memcpy(place, host::KeyStateTable(), 256);
  else
    std::memset(place, 0, 256);
  return 1;
}

int32_t ScriptInputFlag() {
  int32_t which = 0;
  if (!OptionalArg(which)) return 0;
  game::InputPump(0);
  if (!InRange(which, 0, 2)) return 0;
  const game::InputFlags& flags = game::Input;
  const uint8_t values[] = {flags.ScriptAnyInput, flags.ScriptDecide, flags.ScriptCancel};
  return values[which] ? 1 : 0;
}

int32_t CardValue() {
  int32_t which = 0, argument = 0;
  if (!RequiredArg(which) || !RequiredArg(argument) || !InRange(which, 0, 1)) return 0;
  return which == 0 ? game::CardHandPoints(argument) : game::CardDrawAdvice(argument);
}

int32_t SystemFunction() {
  int32_t service = 0, which = 0;
  if (!RequiredArg(service, 3)) return 0;
  switch (service) {
    case 0: return KeyStatesIntoArray();
    case 1:
      if (!OptionalArg(which)) return 0;
      if (which != 0) return host::lib.SkipMode;
      return host::SkipHeld() ? 1 : 0;
    case 2: return ScriptInputFlag();
    case 100:
      if (!OptionalArg(which) || !InRange(which, 0, 1)) return 0;
      return which == 0 ? scene::overlay_state.DateCode : scene::overlay_state.PlaceCode;
    case 201: return CardValue();
    default: Raise(3); return 0;
  }
}

int32_t InkeyFunction() {
  int32_t key = 0;
  if (!RequiredArg(key)) return 0;
  if (key == 0) return host::SkipHeld() ? -1 : 0;
  if (!host::lib.AppActive || key < 0 || key > 255) return 0;
  // The key state as a signed 16-bit value: negative while held, bit 0 the toggle state.
  return static_cast<int8_t>(host::KeyStateTable()[key] & 0x81);
}

int32_t RndFunction() {
  int32_t range = 0;
  if (!RequiredArg(range) || !InRange(range, 2, 32767)) return 0;
  return host::NextRandom(range, host::RandomStates[0]);
}

int32_t MapEventFunction() { return maps::map_state.MapEventNumber; }

int32_t MapXFunction() {
  return scene::LastDrawnKind == kMapKind ? maps::map_state.MapScrollX : -1;
}

int32_t MapYFunction() {
  return scene::LastDrawnKind == kMapKind ? maps::map_state.MapScrollY : -1;
}

// Reads a character id (0-255); false after an error.
bool ReadCharacterId(const maps::ChipCharacter*& character) {
  int32_t id = 0;
  if (!RequiredArg(id) || !InRange(id, 0, 255)) return false;
  character = maps::FindCharacter(id);
  return true;
}

int32_t ChrXFunction() {
  const maps::ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c)) return 0;
  return c ? c->CellX : -1;
}

int32_t ChrYFunction() {
  const maps::ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c)) return 0;
  return c ? c->CellY : -1;
}

int32_t ChrDFunction() {
  const maps::ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c)) return 0;
  return c ? c->Facing % 10 : 0;
}

int32_t ChrMovingFunction() {
  const maps::ChipCharacter* c = nullptr;
  if (!ReadCharacterId(c) || !c || c->StartState != 3) return 0;
  if (c->State == -2) return 10;
  if (c->State == 3) return c->Facing % 10;
  return 0;
}

struct FunctionEntry {
  std::string_view name;
  FunctionHandler handler;
};

constexpr FunctionEntry kFunctions[] = {
    {"system", SystemFunction}, {"inkey", InkeyFunction},       {"rnd", RndFunction},
    {"map_event", MapEventFunction}, {"map_x", MapXFunction},   {"map_y", MapYFunction},
    {"chr_x", ChrXFunction},    {"chr_y", ChrYFunction},        {"chr_d", ChrDFunction},
    {"chr_moving", ChrMovingFunction},
};
}  // namespace

FunctionHandler FindFunction(std::string_view name) {
  for (const FunctionEntry& entry : kFunctions)
    if (entry.name == name) return entry.handler;
  return nullptr;
}

}  // namespace tip
