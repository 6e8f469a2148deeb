/*
 * Resets the reader, the pending error, identifiers, variable areas and both script buffers at
 * start-up; shutdown unloads the buffers and clears the same tables.
 */
#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "tip/variables.h"

namespace tip {

void Startup() {
  ResetReader();
  ClearError();
  ClearIdentifiers();
  ResetVariableAreas();
  UnloadScript(ResidentScript);
  UnloadScript(SceneScript);
  SceneFileName.clear();
}

void Shutdown() {
  UnloadScript(ResidentScript);
  UnloadScript(SceneScript);
  SceneFileName.clear();
  ClearIdentifiers();
  ResetVariableAreas();
  ResetReader();
}

}  // namespace tip
