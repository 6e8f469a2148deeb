#include "game/slot_files.h"

#include <cstdio>

#include "game/state.h"
#include "host/byte_reader.h"
#include "host/file_reader.h"
#include "host/file_writer.h"
#include "host/state.h"
#include "player/settings.h"
#include "player/state.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace game {

namespace {
// No body the engine writes comes near this; a larger file is damaged or foreign.
constexpr size_t kLargestBody = 64 << 20;

// A slot file's header and its body with the body's recorded size.
struct SlotLayout {
  uint8_t* header;
  size_t header_size;
  std::vector<uint8_t>& bytes;
  uint32_t& recorded_size;
};

SlotLayout LayoutOf(int slot) {
  if (slot == 0)
    return {player::state.SettingsRecord, player::kSettingsSize, tip::state.HistoryBody.bytes, tip::state.HistoryBody.recorded_size};
  return {state.SaveHeader, kSaveHeaderSize, state.SaveBody.bytes, state.SaveBody.recorded_size};
}

std::string Directory(const std::string& dir) { return dir.empty() ? std::string("./") : dir; }

// Saves are read from the save directory. When that directory was chosen because the game
// directory is read-only, a file it lacks is read from the game directory (the game copy's own
// flag files); a save directory named on the command line is the only place looked at. A header
// read (the slot list) reads only the header and learns the body's size from the file's.
host::FileBytes ReadSlotFile(const std::string& name, size_t largest, bool header_only) {
  auto read = [&](const std::string& dir) {
    const std::string path = Directory(dir) + name;
    return header_only ? host::ReadFileStart(path, kSaveHeaderSize) : host::ReadWholeFile(path, largest);
  };
  host::FileBytes file = read(host::state.SaveDir);
  if (!file.opened && !host::state.SaveDirGiven && host::state.SaveDir != host::state.ProgramDir)
    file = read(host::state.ProgramDir);
  return file;
}

bool Fail(const SlotLayout& layout) {
  layout.recorded_size = 0;
  layout.bytes.clear();
  return false;
}

bool ReadSlot(int slot, bool header_only) {
  SlotLayout layout = LayoutOf(slot);
  const size_t largest = layout.header_size + kLargestBody;
  const host::FileBytes file = ReadSlotFile(SlotFileName(slot), largest, header_only);
  if (!file.opened) return false;
  if (!file.ok() || file.file_size > largest) return Fail(layout);
  host::ByteReader bytes(file.bytes);
  if (!bytes.CopyTo(layout.header, layout.header_size)) return Fail(layout);
  if (header_only) {
    // Only the body's size is learnt: nothing is allocated.
    layout.recorded_size = static_cast<uint32_t>(file.file_size - layout.header_size);
    state.LastSlotWriteTime = file.modified;
    return true;
  }
  layout.recorded_size = static_cast<uint32_t>(bytes.remaining());
  layout.bytes.assign(bytes.current(), bytes.current() + bytes.remaining());
  return true;
}

bool WriteSlot(int slot) {
  SlotLayout layout = LayoutOf(slot);
  if (slot == 0) player::StoreJoystickMasks();
  if (layout.bytes.size() < layout.recorded_size)
    layout.bytes.resize(layout.recorded_size, 0);
  host::AtomicFileWriter file(Directory(host::state.SaveDir) + SlotFileName(slot), host::FileMode::Fixed(0644));
  const bool written = file.Open() && file.Write(layout.header, layout.header_size) &&
                       file.Write(layout.bytes.data(), layout.recorded_size) && file.Commit();
  state.LastSlotWriteError = file.error();
  return written || Fail(layout);
}
}  // namespace

std::string SlotFileName(int slot) {
  char name[16];
  std::snprintf(name, sizeof name, "FLAG%04d", slot < 0 ? 0 : slot % 10000);
  return name;
}

bool TransferSlot(int slot, SlotMode mode) {
  if (slot < 0 || slot > 9999) return false;
  if (mode == SlotMode::Write) return WriteSlot(slot);
  return ReadSlot(slot, mode == SlotMode::ReadHeader);
}

}  // namespace game
