#pragma once
// The lookup tables of the date and place overlay: the day, the two time-of-day tables and the
// two place tables, and the lookups over them. The row order is what scripts and saved games
// store as date and place codes, so it never changes. The place names are the game's content,
// read from DATA\PLACES.TXT; without that file every place text is empty.
#include <string>
#include <string_view>
#include <vector>

namespace scene {

struct OverlayRow {
  std::string key;
  std::string text;  // Shift-JIS, at most kOverlayTextLimit bytes
};
using OverlayTable = std::vector<OverlayRow>;

constexpr size_t kOverlayTextLimit = 14;
constexpr int kBackgroundPlaceCount = 54;
constexpr int kMapPlaceCount = 15;

const OverlayTable& DayTable();
// Time of day for scene scripts whose name begins with "msadv" (B) and for all others (A).
const OverlayTable& TimeTableA();
const OverlayTable& TimeTableB();
const OverlayTable& BackgroundPlaceTable();
const OverlayTable& MapPlaceTable();
// The two place tables' rows with empty names, as they stand before the names are read.
OverlayTable EmptyBackgroundPlaces();
OverlayTable EmptyMapPlaces();

// Reads the place names, one Shift-JIS line per row: the background places, then the map
// places. Rows without a line get an empty name. False (all names empty) without the file.
bool LoadPlaceNames();
// Every place name empty.
void ForgetPlaceNames();
// The names from a text image, as LoadPlaceNames takes them from the file.
void SetPlaceNames(std::string_view lines);

// The first row whose key equals the key-length characters of `text` from `offset` on, ASCII
// case ignored; -1 when none matches or the text is too short.
int LookupRow(const OverlayTable& table, std::string_view text, int offset);
// That row's text, or the empty text.
std::string_view LookupText(const OverlayTable& table, std::string_view text, int offset);

// The text cut to at most `limit` bytes without splitting a double-byte character.
std::string CutText(std::string_view text, size_t limit = kOverlayTextLimit);

}  // namespace scene
