#pragma once
// The built-in functions that read the map: `map_event`, `map_x`, `map_y`, `chr_x`, `chr_y`,
// `chr_d` and `chr_moving`.
#include <span>
#include <string>

#include "tip/registry.h"

namespace maps {

std::span<const tip::FunctionRow> MapFunctions();

// The shown map's name and its reset, for the scene's map presentation hooks.
std::string ShownMapName();
void ForgetShownMap();

}  // namespace maps
