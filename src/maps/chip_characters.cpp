/*
 * Looks up a chip character in the global table by id, and checks by record index whether a
 * character is in the player's group.
 */
#include "maps/chip_characters.h"

#include "maps/state.h"

namespace maps {

bool CharacterTable::InGroup(int index, int count) const {
  // Only the first `count` entries are checked, and never past GroupCount or kMaxGroup.
  for (int i = 0; i < count && i < GroupCount && i < kMaxGroup; ++i)
    if (Group[i] == index) return true;
  return false;
}

ChipCharacter* FindCharacter(int id) {
  if (id < 0 || id > kMaxCharacterId) return nullptr;
  // Only records below CharacterCount are searched, and with duplicate ids the lowest record wins.
  for (int i = 0; i < state.characters.CharacterCount && i < kMaxCharacters; ++i)
    if (state.characters.records[i].Id == id) return &state.characters.records[i];
  return nullptr;
}

}  // namespace maps
