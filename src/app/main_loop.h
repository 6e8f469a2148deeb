#pragma once

namespace app {

// One title cycle: scenes from "main" until nothing more runs, the title is asked for, or the
// program is closing.
void MainLoop();

// Between scene runs; a full reset also forgets the resident script and the scene's state.
void SceneReset(bool full);

}  // namespace app
