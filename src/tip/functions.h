#pragma once
// The built-in functions: `system`, `inkey`, `rnd`, `map_event`, `map_x`, `map_y`, `chr_x`,
// `chr_y`, `chr_d` and `chr_moving`. A handler is called with the read position just after
// '(' and reads its own arguments; the caller then requires ')'.
#include <cstdint>
#include <string_view>

namespace tip {

using FunctionHandler = int32_t (*)();

// The handler of a built-in function name, or null.
FunctionHandler FindFunction(std::string_view name);

}  // namespace tip
