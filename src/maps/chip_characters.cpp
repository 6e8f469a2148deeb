#include "maps/chip_characters.h"

namespace maps {

CharacterTable characters;

const ChipCharacter* FindCharacter(int id) {
  for (int i = 0; i < characters.CharacterCount && i < kMaxCharacters; ++i)
    if (characters.records[i].Id == id) return &characters.records[i];
  return nullptr;
}

}  // namespace maps
