#pragma once
// Defining, placing and removing chip characters, and their full reset. Errors are raised as
// script errors (191 too many, 192 bad or unknown id, 103 an unreadable sheet).
#include <string_view>

#include "maps/chip_characters.h"

namespace maps {

// A record for `id` with the sheet loaded and the default walking frames; null after an error.
// Record 0 is the player's; other ids take a free record from 1 upward.
ChipCharacter* DefineCharacter(std::string_view sheet, int id);
// Puts the character on the cell when it lies inside the map; otherwise it keeps its cell.
void PlaceCharacter(ChipCharacter& c, int column, int row);
// False (error 192 raised) when no character has the id.
bool RemoveCharacter(int id, bool release);
// Every character but the player goes; the player stays defined, idle and off the map.
void ResetCharacters();
// Also the player goes, with its sheet (restoring a saved game, shutdown).
void RemoveAllCharacters();
// The sheet position of frame `number` (counted from 0) on the character's sheet.
void SetFrame(const ChipCharacter& c, int number, int16_t& x, int16_t& y);

}  // namespace maps
