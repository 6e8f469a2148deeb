// Arbitrary bytes as a saved game's slot file: the load's checks and the restore must reject
// whatever does not fit, never read past the file or allocate what its counts claim.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/save_load.h"
#include "game/state.h"
#include "host/state.h"
#include "platform/headless/headless_port.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace {
platform::HeadlessPort headless_port{platform::HeadlessOptions{}};
std::string save_dir;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fuzz-slot-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  save_dir = std::string(pattern) + "/";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::SetPort(&headless_port);
  host::state.Reset();
  host::state.ProgramDir = host::state.SaveDir = save_dir;
  host::state.SaveDirGiven = true;
  game::state.save_load.Reset();
  tip::state.areas.resident.assign(8, 0);  // the seeds' variable block
  std::ofstream(save_dir + "FLAG0001", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (game::Load(1)) game::Restore();
  return 0;
}
