#include "game/save_file.h"

#include <algorithm>
#include <cstring>

#include "media/byte_order.h"

namespace game {

namespace {
constexpr int kSaveHeaderBytes = 128;

void PutText(uint8_t* header, int offset, int size, std::string_view text, size_t limit) {
  const size_t length = std::min({text.size(), limit, static_cast<size_t>(size)});
  std::memcpy(header + offset, text.data(), length);
}

void Append32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  media::WriteLe32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

void Append(std::vector<uint8_t>& out, const void* data, size_t size) {
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

// Reads a body front to back; every read checks that its bytes are there.
class BodyCursor {
 public:
  BodyCursor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Word(uint32_t& value) {
    if (size_ - pos_ < 4) return false;
    value = media::ReadLe32(data_ + pos_);
    pos_ += 4;
    return true;
  }
  bool Bytes(size_t count, const uint8_t*& at) {
    if (size_ - pos_ < count) return false;
    at = data_ + pos_;
    pos_ += count;
    return true;
  }
  bool Copy(size_t count, std::vector<uint8_t>& into) {
    const uint8_t* at = nullptr;
    if (!Bytes(count, at)) return false;
    into.assign(at, at + count);
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

bool ParseSheets(BodyCursor& cursor, maps::MapSaveState& map) {
  const uint8_t* uses = nullptr;
  const uint8_t* names = nullptr;
  if (!cursor.Bytes(2 * maps::kSheetSlots, uses) || !cursor.Bytes(maps::kSheetNameBytes * maps::kSheetSlots, names))
    return false;
  for (int i = 0; i < maps::kSheetSlots; ++i) {
    map.SheetUseCounts[i] = media::ReadLe16(uses + 2 * i);
    const uint8_t* name = names + maps::kSheetNameBytes * i;
    if (!std::memchr(name, 0, maps::kSheetNameBytes)) return false;  // a name must end inside its field
    std::memcpy(map.SheetNames[i].data(), name, maps::kSheetNameBytes);
  }
  return true;
}

bool ParseCells(BodyCursor& cursor, uint32_t cell_bytes, maps::MapSaveState& map) {
  const uint8_t* cells = nullptr;
  if (cell_bytes % 4 != 0 || !cursor.Bytes(cell_bytes, cells)) return false;
  map.MapCells.resize(cell_bytes / 4);
  for (size_t i = 0; i < map.MapCells.size(); ++i) map.MapCells[i] = media::ReadLe32(cells + 4 * i);
  return true;
}

bool ParseCharacters(BodyCursor& cursor, maps::MapSaveState& map) {
  uint32_t count = 0, group_count = 0;
  if (!cursor.Word(count) || count > maps::kMaxCharacters) return false;
  map.Records.resize(count);
  for (auto& record : map.Records) {
    const uint8_t* bytes = nullptr;
    if (!cursor.Bytes(maps::kRecordBytes, bytes)) return false;
    std::memcpy(record.data(), bytes, maps::kRecordBytes);
  }
  if (!cursor.Word(group_count) || group_count > maps::kMaxGroup) return false;
  map.Group.clear();
  for (uint32_t i = 0; i < group_count; ++i) {
    uint32_t index = 0;
    if (!cursor.Word(index) || index >= count) return false;
    map.Group.push_back(static_cast<int32_t>(index));
  }
  return true;
}

bool ParseMapPart(BodyCursor& cursor, maps::MapSaveState& map) {
  uint32_t scroll_x = 0, scroll_y = 0, follow = 0, cell_bytes = 0;
  if (!cursor.Word(scroll_x) || !cursor.Word(scroll_y) || !cursor.Word(follow) || !cursor.Word(cell_bytes))
    return false;
  map.MapScrollX = static_cast<int32_t>(scroll_x);
  map.MapScrollY = static_cast<int32_t>(scroll_y);
  map.FollowId = static_cast<int32_t>(follow);
  return ParseCells(cursor, cell_bytes, map) && ParseSheets(cursor, map) && ParseCharacters(cursor, map);
}
}  // namespace

void BuildSaveHeader(const SaveHeaderFields& fields, uint8_t* header) {
  std::memset(header, 0, kSaveHeaderBytes);
  header[kHeaderMarker] = kSaveMarker;
  header[kHeaderBgm] = static_cast<uint8_t>(fields.bgm);
  // Names keep a terminator inside their field; the label may fill its 32 bytes.
  PutText(header, kHeaderMapName, kMapNameSize, fields.map_name, kMapNameSize - 1);
  PutText(header, kHeaderScript, kScriptSize, fields.next_script, kScriptSize - 1);
  PutText(header, kHeaderLabel, kLabelSize, fields.next_label, kLabelSize);
  PutText(header, kHeaderPlace, kPlaceSize, fields.place_text, kPlaceTextLimit);
}

std::string HeaderText(const uint8_t* header, int offset, int size) {
  const char* start = reinterpret_cast<const char*>(header + offset);
  const void* end = std::memchr(start, 0, static_cast<size_t>(size));
  return std::string(start, end ? static_cast<const char*>(end) - start : size);
}

bool IsMapSave(const uint8_t* header) { return header[kHeaderMapName] != 0; }

std::vector<uint8_t> BuildSaveBody(const SaveBodyData& data) {
  std::vector<uint8_t> out;
  Append32(out, static_cast<uint32_t>(data.variables.size()));
  Append(out, data.variables.data(), data.variables.size());
  if (!data.map) return out;
  const maps::MapSaveState& map = *data.map;
  Append32(out, static_cast<uint32_t>(map.MapScrollX));
  Append32(out, static_cast<uint32_t>(map.MapScrollY));
  Append32(out, static_cast<uint32_t>(map.FollowId));
  Append32(out, static_cast<uint32_t>(4 * map.MapCells.size()));
  for (uint32_t cell : map.MapCells) Append32(out, cell);
  for (uint16_t use : map.SheetUseCounts) {
    uint8_t bytes[2];
    media::WriteLe16(bytes, use);
    Append(out, bytes, 2);
  }
  for (const auto& name : map.SheetNames) Append(out, name.data(), name.size());
  Append32(out, static_cast<uint32_t>(map.Records.size()));
  for (const auto& record : map.Records) Append(out, record.data(), record.size());
  Append32(out, static_cast<uint32_t>(map.Group.size()));
  for (int32_t index : map.Group) Append32(out, static_cast<uint32_t>(index));
  return out;
}

BodyProblem ParseSaveBody(const uint8_t* body, size_t size, bool map_save, uint32_t variable_size,
                          SaveBodyData& out) {
  BodyCursor cursor(body, size);
  uint32_t stored_size = 0;
  if (!cursor.Word(stored_size)) return BodyProblem::TooShort;
  if (stored_size != variable_size) return BodyProblem::OtherVariableBlock;
  if (!cursor.Copy(stored_size, out.variables)) return BodyProblem::TooShort;
  out.map.reset();
  if (!map_save) return BodyProblem::Ok;
  maps::MapSaveState map;
  if (!ParseMapPart(cursor, map)) return BodyProblem::BadMapPart;
  out.map = std::move(map);
  return BodyProblem::Ok;
}

}  // namespace game
