/*
 * Builds the overlay's lookup tables and answers lookups over them. The day and time tables are
 * built once on first use and never change after that. The two place tables live in the shared
 * scene state, and only their texts change: SetPlaceNames fills them from the place file's lines
 * in row order, background rows first. LookupRow matches a table's key against the characters of a
 * script text at an offset. CutText keeps every stored name within the overlay's byte limit
 * without splitting a double-byte character.
 */
#include "scene/overlay_tables.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "host/text_encoding.h"
#include "media/resources.h"
#include "scene/state.h"

namespace scene {

namespace {
// Days 1 to 20 give the keys "01" to "20"; the row index is the day minus one.
constexpr int kDayCount = 20;
// LookupRow rejects a table whose first key is longer than this; the place keys have five
// characters.
constexpr size_t kLongestKey = 8;
// More than enough for 69 names; the rest of a larger file is not read.
constexpr int64_t kPlaceFileLimit = 64 * 1024;

// Indexed by one decimal digit; each entry is a two-byte character.
const char* const kFullWidthDigits[] = {"\x82\x4F", "\x82\x50", "\x82\x51", "\x82\x52", "\x82\x53",
                                        "\x82\x54", "\x82\x55", "\x82\x56", "\x82\x57", "\x82\x58"};
constexpr const char* kDaySuffix = "日目";

// Day 7 gets key "07" and text entry 7 plus the suffix. Day 12 gets key "12" and text entries 1
// and 2 plus the suffix. Days below 10 have no leading entry, so their texts are one character
// shorter.
OverlayTable MakeDayTable() {
  OverlayTable table;
  for (int day = 1; day <= kDayCount; ++day) {
    std::string key = {static_cast<char>('0' + day / 10), static_cast<char>('0' + day % 10)};
    std::string text = day >= 10 ? kFullWidthDigits[day / 10] : "";
    text += kFullWidthDigits[day % 10];
    text += host::SjisText(kDaySuffix);
    table.push_back({std::move(key), std::move(text)});
  }
  return table;
}

// Row texts of both time tables: morning, forenoon, none, noon, afternoon, night, night.
const char* const kTimeTexts[] = {"朝", "午前", "", "昼", "午後", "夜", "夜"};

// Gives one row per character of `keys`, in order, each pairing that character with the kTimeTexts
// entry at the same index; both callers pass seven keys, one per text.
OverlayTable MakeTimeTable(std::string_view keys) {
  OverlayTable table;
  for (size_t row = 0; row < keys.size(); ++row) table.push_back({std::string(1, keys[row]), host::SjisText(kTimeTexts[row])});
  return table;
}

// These are the tables in the shared overlay state, so changes made through them are what
// BackgroundPlaceTable and MapPlaceTable return.
OverlayTable& MutableBackgroundPlaces() { return state.overlay_state.BackgroundPlaces; }
OverlayTable& MutableMapPlaces() { return state.overlay_state.MapPlaces; }

// Compares only key.size() characters; LookupRow calls it only when the text holds at least that
// many.
bool KeyMatches(std::string_view key, std::string_view text) {
  return std::equal(key.begin(), key.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// The file's first bytes, up to the limit; a short read keeps what arrived.
bool ReadPlaceFile(std::string& bytes) {
  const media::OpenedResource places = media::OpenResource("DATA\\PLACES.TXT");
  // When the file cannot be opened, `bytes` stays empty and LoadPlaceNames then clears every name.
  if (places.fd < 0) return false;
  std::vector<uint8_t> contents;
  media::ReadOpenResource(places, kPlaceFileLimit, contents);
  close(places.fd);
  bytes.assign(contents.begin(), contents.end());
  return true;
}
}  // namespace

// Built on the first call and kept for the rest of the run.
const OverlayTable& DayTable() {
  static const OverlayTable table = MakeDayTable();
  return table;
}

// Example: the key 'n' gives row 2, whose text is empty.
const OverlayTable& TimeTableA() {
  static const OverlayTable table = MakeTimeTable(" an pzy");
  return table;
}

// Example: the key 'b' gives row 3, the noon text.
const OverlayTable& TimeTableB() {
  static const OverlayTable table = MakeTimeTable("a nb c ");
  return table;
}

// Holds 54 rows, bg001 to bg045 and then nine further keys, which matches kBackgroundPlaceCount;
// the texts start empty.
OverlayTable EmptyBackgroundPlaces() {
  OverlayTable rows;
  char key[8];
  for (int n = 1; n <= 45; ++n) {
    std::snprintf(key, sizeof key, "bg%03d", n);
    rows.push_back({key, ""});
  }
  for (const char* more : {"bg049", "bg050", "bg051", "bg052", "bg053", "bg055", "bg056", "bg057", "bg058"})
    rows.push_back({more, ""});
  return rows;
}

// Holds 15 rows, which matches kMapPlaceCount.
OverlayTable EmptyMapPlaces() {
  OverlayTable rows;
  for (const char* key : {"mpyb3", "mpyb2", "mpyb1", "mpys1", "mpyf1", "mpyf2", "mpyf3", "mpyf4",
                          "mphf1", "mphb1", "mphb2", "mphb3", "mps13", "mps23", "mps33"})
    rows.push_back({key, ""});
  return rows;
}

const OverlayTable& BackgroundPlaceTable() { return MutableBackgroundPlaces(); }
const OverlayTable& MapPlaceTable() { return MutableMapPlaces(); }

// Every name is cleared first, so rows beyond the last line stay empty. Each row, background then
// map, takes the next line, cut at any NUL byte and then to kOverlayTextLimit bytes. Example:
// "A\r\nB" gives row 0 "A" and row 1 "B", and the rest stay empty.
void SetPlaceNames(std::string_view lines) {
  ForgetPlaceNames();
  std::vector<OverlayRow*> rows;
  for (OverlayRow& row : MutableBackgroundPlaces()) rows.push_back(&row);
  for (OverlayRow& row : MutableMapPlaces()) rows.push_back(&row);
  for (OverlayRow* row : rows) {
    if (lines.empty()) break;
    // find gives npos on the last line, and min turns that into the whole rest of the text.
    const size_t end = std::min(lines.find('\n'), lines.size());
    std::string_view line = lines.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    row->text = CutText(line.substr(0, std::min(line.find('\0'), line.size())));
    // On the last line end + 1 passes the size; min stops there, which empties `lines` and stops
    // the loop.
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
}

bool LoadPlaceNames() {
  std::string bytes;
  const bool found = ReadPlaceFile(bytes);
  SetPlaceNames(bytes);
  return found;
}

// Only the texts are cleared; the keys, and with them the row order, stay.
void ForgetPlaceNames() {
  for (OverlayRow& row : MutableBackgroundPlaces()) row.text.clear();
  for (OverlayRow& row : MutableMapPlaces()) row.text.clear();
}

// The key length comes from the first row, and rows of another length are skipped. Example: the
// day table with text "D07x" and offset 1 compares "07" and returns row 6. An offset at or past
// the end, a rest shorter than the key, or an empty or over-long first key gives -1.
int LookupRow(const OverlayTable& table, std::string_view text, int offset) {
  if (table.empty() || offset < 0) return -1;
  const size_t key_length = table.front().key.size();
  if (key_length < 1 || key_length > kLongestKey || static_cast<size_t>(offset) >= text.size()) return -1;
  const std::string_view part = text.substr(static_cast<size_t>(offset));
  if (part.size() < key_length) return -1;
  for (size_t row = 0; row < table.size(); ++row)
    if (table[row].key.size() == key_length && KeyMatches(table[row].key, part)) return static_cast<int>(row);
  return -1;
}

// The view points into the row's text, so SetPlaceNames or ForgetPlaceNames changes what it shows.
std::string_view LookupText(const OverlayTable& table, std::string_view text, int offset) {
  const int row = LookupRow(table, text, offset);
  return row < 0 ? std::string_view{} : std::string_view{table[static_cast<size_t>(row)].text};
}

// Steps one character at a time: two bytes after a lead byte, one otherwise. It stops before a
// character that would pass the limit or the end of the text. Example: seven two-byte characters
// then a letter, with a limit of 14, keep 14 bytes; a lone lead byte at the end is dropped.
std::string CutText(std::string_view text, size_t limit) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t width = host::IsLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
    if (end + width > limit || end + width > text.size()) break;
    end += width;
  }
  return std::string(text.substr(0, end));
}

}  // namespace scene
