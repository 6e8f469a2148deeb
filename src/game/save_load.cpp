/*
 * Connects saving and loading to the game state. Save captures the variable block and, for a map
 * save, the map state, builds the header and body into the shared save buffer, writes the flag
 * file and the slot, then empties the buffer. Load reads and checks a slot into state.save_load,
 * then ends the scene in resume mode. Restore later consumes that data once, clearing the screen,
 * characters and sound before putting back the variables, script position, map and BGM.
 */
#include "game/save_load.h"

#include <cstring>

#include "game/game.h"
#include "game/modal_frame.h"
#include "host/text_encoding.h"
#include "game/slot_files.h"
#include "game/state.h"
#include "maps/character_roster.h"
#include "maps/map_save_state.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "scene/buffers.h"
#include "scene/sound.h"
#include "scene/state.h"
#include "tip/scene_run.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace game {

void SaveLoadState::Reset() { *this = SaveLoadState{}; }

namespace {
// This block is both what a save copies and what a restore overwrites in place.
std::vector<uint8_t>& VariableBlock() { return tip::state.areas.resident; }

void EmptySaveBuffer() {
  state.SaveBody.bytes.clear();
  state.SaveBody.recorded_size = 0;
}

SaveHeaderFields HeaderFields(const SaveBodyData& data) {
  SaveHeaderFields fields;
  // A map save records only the map name; a scene save records only the next script and label.
  if (data.map) {
    fields.map_name = data.map->MapName;
  } else {
    fields.next_script = tip::state.NextScript;
    fields.next_label = tip::state.NextLabel;
  }
  fields.bgm = static_cast<int8_t>(scene::state.sound.CurrentBgmTrack);
  // The place text that `run` left for the next save is used once.
  fields.place_text = tip::state.SaveDescription;
  // Cleared even when the write later fails.
  tip::state.SaveDescription.clear();
  return fields;
}

bool WriteSave(int slot, bool map_save) {
  SaveBodyData data;
  data.variables = VariableBlock();
  if (map_save) {
    data.map = maps::CaptureMapSave();
    if (data.map->MapName.empty()) return false;  // no map is loaded
  }
  BuildSaveHeader(HeaderFields(data), state.SaveHeader);
  state.SaveBody.bytes = BuildSaveBody(data);
  state.SaveBody.recorded_size = static_cast<uint32_t>(state.SaveBody.bytes.size());
  // Both writes are always attempted, because each result is kept before they are combined.
  const bool flag_written = WriteFlagFile();
  const bool slot_written = TransferSlot(slot, SlotMode::Write);
  // Emptied whether or not the writes succeeded.
  EmptySaveBuffer();
  return flag_written && slot_written;
}

// Reads the slot and takes it apart; false when it is not a game this script can resume.
bool ReadSave(int slot) {
  state.save_load.loaded = false;
  if (!TransferSlot(slot, SlotMode::Read) || state.SaveHeader[kHeaderMarker] != kSaveMarker) return false;
  // The restore reads the header from this copy, not from the shared state.SaveHeader.
  std::memcpy(state.save_load.header, state.SaveHeader, sizeof state.save_load.header);
  const BodyProblem problem =
      ParseSaveBody(state.SaveBody.bytes.data(), state.SaveBody.bytes.size(), IsMapSave(state.save_load.header),
                    static_cast<uint32_t>(VariableBlock().size()), state.save_load.body);
  state.save_load.loaded = problem == BodyProblem::Ok;
  return state.save_load.loaded;
}
}  // namespace

const std::string& ReadFailureText() {
  return host::SjisText("セーブデータの読み込みに失敗しました");
}

const std::string& WriteFailureText() {
  return host::SjisText("セーブデータの書き込みに失敗しました");
}

bool Save(int slot, bool map_save) {
  // TransferSlot treats slot 0 as the settings file, so it and negative numbers are refused here.
  if (slot <= 0) return false;
  if (WriteSave(slot, map_save)) return true;
  ModalWarning(WriteFailureText());
  return false;
}

bool Load(int slot) {
  if (slot <= 0) return false;
  const bool accepted = ReadSave(slot);
  EmptySaveBuffer();
  if (!accepted) {
    // A refused body is dropped so that no partial data waits for a restore.
    state.save_load.body = {};
    ModalWarning(ReadFailureText());
    return false;
  }
  // Aborting the scene hands control to the main loop, which calls Restore in resume mode.
  tip::state.SceneAbort = true;
  tip::state.NextGameMode = tip::kGameModeResume;
  return true;
}

bool Restore() {
  if (!state.save_load.loaded) return false;
  // Cleared first, so a failed restore cannot be retried with the same data.
  state.save_load.loaded = false;
  SaveBodyData body = std::move(state.save_load.body);
  state.save_load.body = {};
  std::vector<uint8_t>& variables = VariableBlock();
  // Checked again because the variable block may have changed size since the load.
  if (body.variables.size() != variables.size()) return false;
  // The screen, characters, music, channel wave and map name are reset before anything is put
  // back.
  scene::state.ScreenKind = scene::state.LastDrawnKind = scene::kScreenNothing;
  maps::RemoveAllCharacters();
  scene::PlayBgm(0, true);
  scene::PlayChannelWave({}, false);
  maps::state.map_state.MapName.clear();
  tip::state.NextScript = HeaderText(state.save_load.header, kHeaderScript, kScriptSize);
  tip::state.NextLabel = HeaderText(state.save_load.header, kHeaderLabel, kLabelSize);
  std::memcpy(variables.data(), body.variables.data(), variables.size());
  if (body.map) {
    // The body does not store the map name; it comes from the header field.
    body.map->MapName = HeaderText(state.save_load.header, kHeaderMapName, kMapNameSize);
    if (!maps::RestoreMapSave(*body.map)) return false;
  }
  // The header's BGM byte is read back as signed, matching the int8 cast used when saving.
  scene::PlayBgm(static_cast<int8_t>(state.save_load.header[kHeaderBgm]), true);
  return true;
}

}  // namespace game
