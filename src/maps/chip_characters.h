#pragma once
// Chip characters: the records of the small sprites that stand, animate and walk on a map.
// A record is stored byte for byte in saved games (little-endian, 396 bytes).
#include <cstdint>

namespace maps {

// Values of State.
constexpr int16_t kStatePending = -2, kStateFree = -1, kStateIdle = 0, kStateStanding = 1,
                  kStateAnimating = 2, kStateMoving = 3, kStateWandering = 4;

struct ChipCharacter {
  int16_t State = -1;  // -2 waiting for the start pass, -1 free, 0 idle, 1 standing, 2 animating,
                       // 3 moving, 4 wandering
  int16_t StartState = 0;
  int16_t Id = -1;  // 0-255; -1 none
  int16_t PixelX = -40;
  int16_t PixelY = 0;
  int16_t CellX = -1;
  int16_t CellY = 0;
  int16_t PrevCellX = 0;
  int16_t PrevCellY = 0;
  int16_t DrawOffsetX = 0;
  int16_t DrawOffsetY = 0;
  int16_t FrameX = -1;
  int16_t FrameY = 0;
  int16_t AnimLength = 0;
  int16_t AnimPos = -1;
  int16_t Timer = 0;
  int16_t AnimFrameX[16] = {};  // while wandering: [0] left, [1] right of the area
  int16_t AnimFrameY[16] = {};  // while wandering: [0] top, [1] bottom of the area
  int16_t AnimDuration[16] = {};
  int16_t DirFrameX[40] = {};  // per direction index, 5 frames: standing, then the walking cycle
  int16_t DirFrameY[40] = {};
  int16_t MoveLength = 0;
  int16_t MovePos = -1;
  uint8_t MoveOnce = 0;
  uint8_t StepsPerCell = 4;
  uint8_t WalkFrame = 0;
  uint8_t SubStepsLeft = 0;
  int8_t MoveCodes[64] = {};
  int16_t SheetSlot = 0;
  char EventLabel[33] = {};
  int8_t Facing = 0;  // last action code: 1-9 walking, 11-19 stepping in place, 21-29 standing
};
static_assert(sizeof(ChipCharacter) == 396, "the record is stored byte for byte");

constexpr int kMaxCharacters = 32;
constexpr int kMaxGroup = 31;
constexpr int kMaxCharacterId = 255;
constexpr uint32_t kTickMs = 100;

struct CharacterTable {
  ChipCharacter records[kMaxCharacters];
  int32_t CharacterCount = 0;  // records 0 .. count - 1 are in use
  int32_t Group[kMaxGroup] = {};  // record indices of the player's followers
  int32_t GroupCount = 0;
  bool PendingStart = false;
  int32_t StepLeader = -1;  // record index of the player while the walk moves it, else -1
  uint32_t LastTickMs = 0;
  uint32_t TickInterval = kTickMs;

  void Reset() { *this = CharacterTable{}; }
  int IndexOf(const ChipCharacter* c) const { return static_cast<int>(c - records); }
  bool InGroup(int index, int count) const;
};

// The first record in use with this id, or null.
ChipCharacter* FindCharacter(int id);

}  // namespace maps
