#include "app/program.h"

namespace app {

int RunProgram(int, char**) { return 0; }

}  // namespace app
