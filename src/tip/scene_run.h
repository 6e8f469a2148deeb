#pragma once
// The state of the scene run that statements change: the end value and the save description
// that `run` with mode 1 leaves for the next save.
#include <cstdint>
#include <string>
#include <string_view>

namespace tip {

extern int32_t SceneEndValue;
extern std::string SaveDescription;  // at most 14 bytes

// Hooks of the presentation subsystem into the scene run, installed when it is built.
struct SceneRunHooks {
  void (*forget_last_choices)() = nullptr;  // at the start of a run: `menu`, `select` start afresh
  void (*clear_areas)() = nullptr;          // at the end of a run: the script's selectable areas
  void (*remove_animations)() = nullptr;    // at the end of a run and at shutdown
};

extern SceneRunHooks scene_run_hooks;

// Loads the resident script and runs its two declaration passes. False (with the error raised)
// when it cannot be read or a declaration is faulty; false as well when one is loaded already.
bool LoadResident();
// The same with the resident script's text given (tests and tools); the load line names it
// with the resident name.
bool LoadResidentText(std::string_view text);

}  // namespace tip
