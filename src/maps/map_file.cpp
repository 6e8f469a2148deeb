#include "maps/map_file.h"

#include <cstring>

#include "maps/map_pictures.h"
#include "maps/state.h"
#include "media/byte_order.h"
#include "media/resources.h"

namespace maps {

namespace {
constexpr char kMagic[12] = {'M', 'a', 'p', 'D', 'a', 't', 'a', '1', '0', '0', 0, 0x1A};
constexpr size_t kNameField = 16;
constexpr size_t kAnimEntryBytes = 64;

std::string NameField(const uint8_t* field) {
  const void* end = std::memchr(field, 0, kNameField);
  const size_t length = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - field) : kNameField;
  return std::string(reinterpret_cast<const char*>(field), length);
}

int32_t Int32At(const uint8_t* p) { return static_cast<int32_t>(media::ReadLe32(p)); }
int16_t Int16At(const uint8_t* p) { return static_cast<int16_t>(media::ReadLe16(p)); }

void ReadWords(const uint8_t* p, size_t count, std::vector<uint32_t>& out) {
  out.resize(count);
  for (size_t i = 0; i < count; ++i) out[i] = media::ReadLe32(p + 4 * i);
}

std::string ParseHeader(const uint8_t* h, MapFile& out) {
  if (std::memcmp(h, kMagic, sizeof kMagic) != 0) return "not a map file";
  for (size_t offset : {16, 20, 24, 28})
    if (Int32At(h + offset) == 0) return "a size field is zero";
  out.anim_count = Int32At(h + 12);
  out.width = Int32At(h + 24);
  out.height = Int32At(h + 28);
  if (out.width < 0 || out.height < 0 || out.width > kMaxMapSide || out.height > kMaxMapSide)
    return "the map size is out of range";
  if (out.anim_count < 0) out.anim_count = 0;
  if (out.anim_count > kMaxAnimEntries) return "more than 1024 animation entries";
  out.base_sheet = NameField(h + 32);
  out.masked_sheet = NameField(h + 48);
  out.backdrop = NameField(h + 64);
  BackdropParams& b = out.backdrop_params;
  b = {Int32At(h + 80), Int16At(h + 84), Int16At(h + 86), Int32At(h + 88), Int16At(h + 92), Int16At(h + 94)};
  if (!out.backdrop.empty() && (b.denominator_x == 0 || b.denominator_y == 0))
    return "a backdrop scale has a zero denominator";
  return {};
}
}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string ParseMapFile(const uint8_t* data, size_t size, MapFile& out) {
  if (size < kMapHeaderSize) return "the header is truncated";
  if (std::string why = ParseHeader(data, out); !why.empty()) return why;
  const size_t cell_count = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
  const size_t anim_bytes = static_cast<size_t>(out.anim_count) * kAnimEntryBytes;
  if (size - kMapHeaderSize < cell_count * 4) return "the cells are truncated";
  if (size - kMapHeaderSize - cell_count * 4 < anim_bytes) return "the animation table is truncated";
  ReadWords(data + kMapHeaderSize, cell_count, out.cells);
  ReadWords(data + kMapHeaderSize + cell_count * 4, anim_bytes / 4, out.anim_table);
  return {};
}

bool LoadMap(std::string_view name) {
  MapState& m = state.map_state;
  if (name.empty()) return false;
  if (SameNameIgnoringCase(name, m.MapName)) return true;
  m.MapName.clear();
  std::vector<uint8_t> image;
  MapFile file;
  if (!media::ReadResource("DATA\\" + std::string(name), ".MAP", image, 0, true)) return false;
  if (!ParseMapFile(image.data(), image.size(), file).empty()) return false;
  if (!LoadMapPictures(file.base_sheet, file.masked_sheet, file.backdrop)) return false;
  m.MapWidth = file.width;
  m.MapHeight = file.height;
  m.MapCells = std::move(file.cells);
  m.AnimTable = std::move(file.anim_table);
  m.AnimCount = file.anim_count;
  m.Backdrop = file.backdrop_params;
  m.MapModified = false;
  m.MapName = std::string(name.substr(0, 15));
  m.AnimState.assign(static_cast<size_t>(m.AnimCount), 0);
  for (int32_t i = 0; i < m.AnimCount; ++i) m.AnimState[i] = m.AnimTable[static_cast<size_t>(i) * kAnimFrames] & 0xFFFF0000u;
  return true;
}

}  // namespace maps
