#pragma once
// The state of the scene run that statements change: the end value and the save description
// that `run` with mode 1 leaves for the next save.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/hooks.h"

namespace tip {

// The scene's part in the scene run, installed by the engine assembly.
struct SceneRunHooks {
  // At the start of a run: `menu`, `select` start afresh.
  void (*forget_last_choices)() = host::NoHook<void>;
  // Once the run's first line is found: the window shows the scene view.
  void (*show_scene_view)() = host::NoHook<void>;
  // After every statement: the CG animations' step.
  void (*after_statement)() = host::NoHook<void>;
  // At the end of a run: the script's selectable areas.
  void (*clear_areas)() = host::NoHook<void>;
  // At the end of a run and at shutdown.
  void (*remove_animations)() = host::NoHook<void>;
};

extern SceneRunHooks scene_run_hooks;

// Loads the resident script and runs its two declaration passes. False (with the error raised)
// when it cannot be read or a declaration is faulty; false as well when one is loaded already.
bool LoadResident();
// The same with the resident script's text given (tests and tools); the load line names it
// with the resident name.
bool LoadResidentText(std::string_view text);

}  // namespace tip
