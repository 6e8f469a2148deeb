/*
 * Holds the two shared blocks; ResetSharedState reassigns them default-constructed.
 */
#include "host/shared_state.h"

namespace host {

LibraryState lib;
ShellState shell;

void ResetSharedState() {
  lib = LibraryState{};
  shell = ShellState{};
}

}  // namespace host
