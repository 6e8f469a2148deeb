#pragma once

namespace game {

// Game start-up and shutdown, called by the main window's creation and destruction.
void Startup();
void Shutdown();
// Called at the close confirmation; nothing needs doing then.
void BeforeExit();

// The flag file: the settings record and the history block (slot 0).
void ReadFlagFile();
bool WriteFlagFile();

}  // namespace game
