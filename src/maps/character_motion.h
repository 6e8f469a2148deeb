#pragma once
// How chip characters move: the start pass, the 100 ms time step with its per-character tick,
// the one-tick advance of a step and the blocking test.
#include "maps/chip_characters.h"

namespace maps {

// Cell step of a numeric-keypad direction key (0 and 5: none).
struct CellStep {
  int dx = 0, dy = 0;
};
CellStep KeyStep(int key);
// Index 0-7 of a direction key into the five-frame direction tables.
int DirIndex(int key);

void StartPass();
// One tick when due (forced: at once); answers the number of entries and records that changed.
int TimeStep(bool forced);
// One character's tick of `elapsed_ms`; true when it changed.
bool CharacterTick(ChipCharacter& c, int elapsed_ms);
// One tick of action code `code` (walk 1-9, step in place 10-19, stand 20-89).
void Advance(ChipCharacter& c, int code);

struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive cells
};
struct BlockResult {
  enum Kind { Free, ByCharacter, ByMap } kind = Free;
  int blocker = -1;  // record index for ByCharacter
};
// Whether the character may step toward `key`: other characters (but the first `group_count`
// followers), the area and cells without the passable flag block. Sets BumpEventNumber.
BlockResult TestBlocking(const ChipCharacter& c, int key, const Area& area, int group_count);

// Whether the move list ever yields a step or reaches its end from every point it resumes at.
bool MoveListYieldsSteps(const int8_t* codes, int length);

}  // namespace maps
