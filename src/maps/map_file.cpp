/*
 * ParseMapFile cuts a file image into header, cells and animation table, checking each length
 * against the bytes present before any word is read, and ParseHeader validates sizes, counts and
 * backdrop scales. LoadMap reads the file, parses it and loads its pictures before copying
 * anything into MapState. MapName is cleared first and set only at the end, so any failure leaves
 * no map name. Each animation entry's state starts on frame 0 with frame 0's duration.
 */
#include "maps/map_file.h"

#include "host/byte_reader.h"
#include "maps/map_pictures.h"
#include "maps/state.h"
#include "media/resources.h"

namespace maps {

namespace {
constexpr char kMagic[12] = {'M', 'a', 'p', 'D', 'a', 't', 'a', '1', '0', '0', 0, 0x1A};
constexpr size_t kNameField = 16;
constexpr size_t kAnimEntryBytes = 64;

// Takes the reader by value; a length that is not a multiple of 4 drops its last bytes.
void ReadWords(host::ByteReader words, std::vector<uint32_t>& out) {
  out.resize(words.size() / 4);
  for (uint32_t& word : out) word = words.U32();
}

std::string ParseHeader(host::ByteReader h, MapFile& out) {
  if (!h.Expect(kMagic, sizeof kMagic)) return "not a map file";
  const int32_t anim_count = h.I32();
  int32_t sizes[4];  // two unused size fields, then the width and height in cells
  for (int32_t& size : sizes) size = h.I32();
  // Every size field must be non-zero, the unused ones included.
  for (int32_t size : sizes)
    if (size == 0) return "a size field is zero";
  out.anim_count = anim_count;
  out.width = sizes[2];
  out.height = sizes[3];
  if (out.width < 0 || out.height < 0 || out.width > kMaxMapSide || out.height > kMaxMapSide)
    return "the map size is out of range";
  // A negative animation count reads as none; more than kMaxAnimEntries is refused.
  if (out.anim_count < 0) out.anim_count = 0;
  if (out.anim_count > kMaxAnimEntries) return "more than 1024 animation entries";
  out.base_sheet = h.Name(kNameField);
  out.masked_sheet = h.Name(kNameField);
  out.backdrop = h.Name(kNameField);
  BackdropParams& b = out.backdrop_params;
  b = {h.I32(), h.I16(), h.I16(), h.I32(), h.I16(), h.I16()};
  // Denominators are checked only when a backdrop is named; BackdropShift guards zero as well.
  if (!out.backdrop.empty() && (b.denominator_x == 0 || b.denominator_y == 0))
    return "a backdrop scale has a zero denominator";
  return {};
}
}  // namespace

// Folds only ASCII A-Z, so every other byte must match exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string ParseMapFile(const uint8_t* data, size_t size, MapFile& out) {
  host::ByteReader file(data, size);
  // Sub leaves `file` not ok when fewer bytes remain; the same check follows each part.
  const host::ByteReader header = file.Sub(kMapHeaderSize);
  if (!file.ok()) return "the header is truncated";
  if (std::string why = ParseHeader(header, out); !why.empty()) return why;
  // width and height are at most kMaxMapSide here, so the product cannot overflow.
  const size_t cell_count = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
  const host::ByteReader cells = file.Sub(cell_count * 4);
  if (!file.ok()) return "the cells are truncated";
  // Each entry takes 64 bytes, 16 words.
  const host::ByteReader anim_table = file.Sub(static_cast<size_t>(out.anim_count) * kAnimEntryBytes);
  if (!file.ok()) return "the animation table is truncated";
  ReadWords(cells, out.cells);
  ReadWords(anim_table, out.anim_table);
  return {};
}

bool LoadMap(std::string_view name) {
  MapState& m = state.map_state;
  if (name.empty()) return false;
  // The same name keeps the loaded map, including any cells changed since it was loaded.
  if (SameNameIgnoringCase(name, m.MapName)) return true;
  m.MapName.clear();
  std::vector<uint8_t> image;
  MapFile file;
  if (!media::ReadResource("DATA\\" + std::string(name), ".MAP", image, 0, true)) return false;
  if (!ParseMapFile(image.data(), image.size(), file).empty()) return false;
  // Pictures load before MapState changes, so a failure here keeps the old cells but leaves
  // MapName empty.
  if (!LoadMapPictures(file.base_sheet, file.masked_sheet, file.backdrop)) return false;
  m.MapWidth = file.width;
  m.MapHeight = file.height;
  m.MapCells = std::move(file.cells);
  m.AnimTable = std::move(file.anim_table);
  m.AnimCount = file.anim_count;
  m.Backdrop = file.backdrop_params;
  m.MapModified = false;
  // At most the first 15 characters are kept as the name.
  m.MapName = std::string(name.substr(0, 15));
  m.AnimState.assign(static_cast<size_t>(m.AnimCount), 0);
  // The high half of frame 0's word becomes the time left, on frame 0, with no flags.
  for (int32_t i = 0; i < m.AnimCount; ++i) m.AnimState[i] = m.AnimTable[static_cast<size_t>(i) * kAnimFrames] & 0xFFFF0000u;
  return true;
}

}  // namespace maps
