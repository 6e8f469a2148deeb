/*
 * Converts save data to and from the slot file's bytes. BuildSaveHeader fills a zeroed 128-byte
 * header with the marker, the BGM number and fixed-width texts. BuildSaveBody appends a
 * little-endian 32-bit size and the variable block, and for a map save also the scroll, follow id,
 * cells, sheet counts and names, character records and group indexes. ParseSaveBody reads back the
 * same order through a ByteReader, refusing any size, count or index beyond its limit or the bytes
 * present, so both sides must keep this field order.
 */
#include "game/save_file.h"

#include <algorithm>
#include <cstring>

#include "host/byte_reader.h"
#include "media/byte_order.h"

namespace game {

namespace {
constexpr int kSaveHeaderBytes = 128;

void PutText(uint8_t* header, int offset, int size, std::string_view text, size_t limit) {
  // The text is cut to the smallest of its length, the limit and the field. It is not terminated
  // explicitly; the header's earlier memset supplies the zeros. A 20-byte map name with limit 15
  // keeps 15 bytes, and byte 15 stays 0.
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

bool ParseSheets(host::ByteReader& body, maps::MapSaveState& map) {
  // Both sub-readers are carved before the single ok() check, which covers the two of them.
  host::ByteReader uses = body.Sub(2 * maps::kSheetSlots);
  host::ByteReader names = body.Sub(maps::kSheetNameBytes * maps::kSheetSlots);
  if (!body.ok()) return false;
  for (int i = 0; i < maps::kSheetSlots; ++i) {
    map.SheetUseCounts[i] = uses.U16();
    const uint8_t* name = names.Bytes(maps::kSheetNameBytes);
    if (!std::memchr(name, 0, maps::kSheetNameBytes)) return false;  // a name must end inside its field
    std::memcpy(map.SheetNames[i].data(), name, maps::kSheetNameBytes);
  }
  return true;
}

bool ParseCells(host::ByteReader& body, uint32_t cell_bytes, maps::MapSaveState& map) {
  // Each cell is one U32, so 12 bytes give 3 cells and 10 bytes are refused.
  if (cell_bytes % 4 != 0) return false;
  host::ByteReader cells = body.Sub(cell_bytes);
  if (!body.ok()) return false;
  map.MapCells.resize(cell_bytes / 4);
  for (uint32_t& cell : map.MapCells) cell = cells.U32();
  return true;
}

bool ParseCharacters(host::ByteReader& body, maps::MapSaveState& map) {
  const uint32_t count = body.U32();
  // The count is bounded before resize, so a damaged count cannot force a huge allocation.
  if (!body.ok() || count > maps::kMaxCharacters) return false;
  map.Records.resize(count);
  for (auto& record : map.Records)
    if (!body.CopyTo(record.data(), maps::kRecordBytes)) return false;
  const uint32_t group_count = body.U32();
  if (!body.ok() || group_count > maps::kMaxGroup) return false;
  map.Group.clear();
  for (uint32_t i = 0; i < group_count; ++i) {
    const uint32_t index = body.U32();
    // Each group entry must name a record that was just read.
    if (!body.ok() || index >= count) return false;
    map.Group.push_back(static_cast<int32_t>(index));
  }
  return true;
}

bool ParseMapPart(host::ByteReader& body, maps::MapSaveState& map) {
  map.MapScrollX = body.I32();
  map.MapScrollY = body.I32();
  map.FollowId = body.I32();
  const uint32_t cell_bytes = body.U32();
  // The short-circuit order is the body's layout order: cells, then sheets, then characters.
  return body.ok() && ParseCells(body, cell_bytes, map) && ParseSheets(body, map) && ParseCharacters(body, map);
}
}  // namespace

void BuildSaveHeader(const SaveHeaderFields& fields, uint8_t* header) {
  // Unused bytes and the padding of every text field stay zero.
  std::memset(header, 0, kSaveHeaderBytes);
  header[kHeaderMarker] = kSaveMarker;
  header[kHeaderBgm] = static_cast<uint8_t>(fields.bgm);
  // Names keep a terminator inside their field; the label may fill its 32 bytes.
  PutText(header, kHeaderMapName, kMapNameSize, fields.map_name, kMapNameSize - 1);
  PutText(header, kHeaderScript, kScriptSize, fields.next_script, kScriptSize - 1);
  PutText(header, kHeaderLabel, kLabelSize, fields.next_label, kLabelSize);
  // Only 14 bytes of the 16-byte place field can be used, leaving at least two zeros.
  PutText(header, kHeaderPlace, kPlaceSize, fields.place_text, kPlaceTextLimit);
}

std::string HeaderText(const uint8_t* header, int offset, int size) {
  return host::ByteReader(header + offset, static_cast<size_t>(size)).Name(static_cast<size_t>(size));
}

// Scene saves leave the map name empty, so its first byte decides the kind.
bool IsMapSave(const uint8_t* header) { return header[kHeaderMapName] != 0; }

std::vector<uint8_t> BuildSaveBody(const SaveBodyData& data) {
  std::vector<uint8_t> out;
  Append32(out, static_cast<uint32_t>(data.variables.size()));
  Append(out, data.variables.data(), data.variables.size());
  // A scene save's body ends after the variable block.
  if (!data.map) return out;
  const maps::MapSaveState& map = *data.map;
  Append32(out, static_cast<uint32_t>(map.MapScrollX));
  Append32(out, static_cast<uint32_t>(map.MapScrollY));
  Append32(out, static_cast<uint32_t>(map.FollowId));
  // Stored as a byte count, for example 100 cells give 400, which ParseCells divides back by 4.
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
  host::ByteReader reader(body, size);
  const uint32_t stored_size = reader.U32();
  if (!reader.ok()) return BodyProblem::TooShort;
  // A block of another size belongs to a different script and is not accepted.
  if (stored_size != variable_size) return BodyProblem::OtherVariableBlock;
  const uint8_t* variables = reader.Bytes(stored_size);
  if (!variables) return BodyProblem::TooShort;
  out.variables.assign(variables, variables + stored_size);
  // Cleared before the branch so that a scene save never keeps an earlier map part.
  out.map.reset();
  if (!map_save) return BodyProblem::Ok;
  // Parsed into a local and moved out only on success, so a refused map part leaves out.map empty.
  maps::MapSaveState map;
  if (!ParseMapPart(reader, map)) return BodyProblem::BadMapPart;
  out.map = std::move(map);
  return BodyProblem::Ok;
}

}  // namespace game
