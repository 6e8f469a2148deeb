#pragma once
// A saved game's bytes: the 128-byte header and the body that follows it in the slot file.
// Building writes them exactly as the file keeps them; parsing checks every size and count
// before anything is copied, so a damaged or foreign file can only be rejected.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

constexpr uint8_t kSaveMarker = 250;
constexpr int kSheetSlots = 32;
constexpr int kSheetNameSize = 33;
constexpr int kCharacterRecordSize = 396;
constexpr int kMaxSavedCharacters = 32;
constexpr int kMaxGroupMembers = 31;

// Byte offsets and sizes of the header's fields.
enum SaveHeaderField {
  kHeaderMarker = 0, kHeaderBgm = 3,
  kHeaderMapName = 32, kMapNameSize = 16,
  kHeaderScript = 48, kScriptSize = 16,
  kHeaderLabel = 64, kLabelSize = 32,
  kHeaderPlace = 96, kPlaceSize = 16,
};
constexpr size_t kPlaceTextLimit = 14;

struct SaveHeaderFields {
  int8_t bgm = 0;
  std::string map_name;     // empty for a scene save
  std::string next_script;  // scene save only
  std::string next_label;   // scene save only
  std::string place_text;   // at most 14 bytes are kept
};

// The map part of a map save.
struct MapSaveData {
  int32_t scroll_x = 0, scroll_y = 0, follow_id = 0;
  std::vector<uint8_t> cells;  // the cell words as stored; empty when the map was not changed
  std::array<uint16_t, kSheetSlots> sheet_use{};
  std::array<std::array<char, kSheetNameSize>, kSheetSlots> sheet_names{};
  std::vector<uint8_t> characters;  // kCharacterRecordSize bytes per record, byte for byte
  std::vector<int32_t> group;       // record indices of the group's members
  int32_t CharacterCount() const { return static_cast<int32_t>(characters.size() / kCharacterRecordSize); }
};

struct SaveBodyData {
  std::vector<uint8_t> variables;
  std::optional<MapSaveData> map;
};

void BuildSaveHeader(const SaveHeaderFields& fields, uint8_t* header);
// The zero-terminated text of a header field (all of it when it has no terminator).
std::string HeaderText(const uint8_t* header, int offset, int size);
bool IsMapSave(const uint8_t* header);

std::vector<uint8_t> BuildSaveBody(const SaveBodyData& data);

// Why a body was refused; Ok when it was taken.
enum class BodyProblem { Ok, TooShort, OtherVariableBlock, BadMapPart };

// Takes the body apart. The variable block must be `variable_size` bytes; a map save's part
// must hold counts and sizes that fit both the limits and the bytes present.
BodyProblem ParseSaveBody(const uint8_t* body, size_t size, bool map_save, uint32_t variable_size,
                          SaveBodyData& out);

}  // namespace game
