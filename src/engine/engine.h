#pragma once
// The engine assembly: starts every subsystem in one order, registers their statements,
// functions and services with the interpreter and installs the hooks through which lower layers
// reach higher ones. The program, the tests, the fuzzers and the benchmarks all start the
// engine here, so they all run the production sequence.
#include <string>
#include <string_view>

#include "game/system_screens.h"
#include "player/input.h"

namespace gfx {
class Bitmap;
}

namespace engine {

struct Options {
  std::string program_dir;         // the game directory; a missing '/' is added
  gfx::Bitmap* window = nullptr;   // the window picture (640x480); null: nothing is shown
  // What only the program's shell provides; the defaults do nothing beyond the game layer's own.
  player::PadServices pad;  // the move-cursor pad window
  void (*run_setting_command)(std::string_view component) = game::SetRecordOnly;
};

// The host (its port set already) and the graphics faces are started by the caller.
void Startup(const Options& options);
// Stops the subsystems in reverse order; registrations and hooks are gone afterwards.
void Shutdown();

}  // namespace engine
