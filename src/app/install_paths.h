#pragma once
#include <string>

namespace app {

// The bundled demo game: beside an installed program (PREFIX/share/tipengine/demo for
// PREFIX/bin/tipengine), else the one the build assembled.
std::string DefaultGameDir();

}  // namespace app
