#include "game/save_load.h"

#include <cstring>

#include "game/game.h"
#include "game/modal_frame.h"
#include "game/sjis_text.h"
#include "game/slot_files.h"
#include "host/shared_state.h"
#include "maps/character_roster.h"
#include "maps/map_save_state.h"
#include "maps/map_state.h"
#include "scene/buffers.h"
#include "scene/sound.h"
#include "tip/scene_run.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace game {

SaveLoadState save_load;

void SaveLoadState::Reset() { *this = SaveLoadState{}; }

namespace {
std::vector<uint8_t>& VariableBlock() { return tip::state.areas.resident; }

void EmptySaveBuffer() {
  SaveBody.bytes.clear();
  SaveBody.recorded_size = 0;
}

SaveHeaderFields HeaderFields(const SaveBodyData& data) {
  SaveHeaderFields fields;
  if (data.map) {
    fields.map_name = data.map->MapName;
  } else {
    fields.next_script = host::shell.NextScript;
    fields.next_label = host::shell.NextLabel;
  }
  fields.bgm = static_cast<int8_t>(scene::sound.CurrentBgmTrack);
  // The place text that `run` left for the next save is used once.
  fields.place_text = tip::state.SaveDescription;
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
  BuildSaveHeader(HeaderFields(data), SaveHeader);
  SaveBody.bytes = BuildSaveBody(data);
  SaveBody.recorded_size = static_cast<uint32_t>(SaveBody.bytes.size());
  const bool flag_written = WriteFlagFile();
  const bool slot_written = TransferSlot(slot, SlotMode::Write);
  EmptySaveBuffer();
  return flag_written && slot_written;
}

// Reads the slot and takes it apart; false when it is not a game this script can resume.
bool ReadSave(int slot) {
  save_load.loaded = false;
  if (!TransferSlot(slot, SlotMode::Read) || SaveHeader[kHeaderMarker] != kSaveMarker) return false;
  std::memcpy(save_load.header, SaveHeader, sizeof save_load.header);
  const BodyProblem problem =
      ParseSaveBody(SaveBody.bytes.data(), SaveBody.bytes.size(), IsMapSave(save_load.header),
                    static_cast<uint32_t>(VariableBlock().size()), save_load.body);
  save_load.loaded = problem == BodyProblem::Ok;
  return save_load.loaded;
}
}  // namespace

const std::string& ReadFailureText() {
  return SjisText("セーブデータの読み込みに失敗しました");
}

const std::string& WriteFailureText() {
  return SjisText("セーブデータの書き込みに失敗しました");
}

bool Save(int slot, bool map_save) {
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
    save_load.body = {};
    ModalWarning(ReadFailureText());
    return false;
  }
  host::shell.SceneAbort = true;
  host::shell.NextGameMode = 4;
  return true;
}

bool Restore() {
  if (!save_load.loaded) return false;
  save_load.loaded = false;
  SaveBodyData body = std::move(save_load.body);
  save_load.body = {};
  std::vector<uint8_t>& variables = VariableBlock();
  if (body.variables.size() != variables.size()) return false;
  scene::ScreenKind = scene::LastDrawnKind = 0;
  maps::RemoveAllCharacters();
  scene::PlayBgm(0, true);
  scene::PlayChannelWave({}, false);
  maps::map_state.MapName.clear();
  host::shell.NextScript = HeaderText(save_load.header, kHeaderScript, kScriptSize);
  host::shell.NextLabel = HeaderText(save_load.header, kHeaderLabel, kLabelSize);
  std::memcpy(variables.data(), body.variables.data(), variables.size());
  if (body.map) {
    body.map->MapName = HeaderText(save_load.header, kHeaderMapName, kMapNameSize);
    if (!maps::RestoreMapSave(*body.map)) return false;
  }
  scene::PlayBgm(static_cast<int8_t>(save_load.header[kHeaderBgm]), true);
  return true;
}

}  // namespace game
