#pragma once
// A saved game's bytes: the 128-byte header and the body that follows it in the slot file.
// Building writes them exactly as the file keeps them; parsing checks every size and count
// before anything is copied, so a damaged or foreign file can only be rejected.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maps/map_save_state.h"

namespace game {

constexpr uint8_t kSaveMarker = 250;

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

struct SaveBodyData {
  std::vector<uint8_t> variables;
  std::optional<maps::MapSaveState> map;  // a map save's part (its MapName comes from the header)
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
