#pragma once
// The script input flags as scripts reach them: `call` 2 sets one, `system`(2, n) reads one
// after running the input pump.
#include <span>

#include "tip/registry.h"

namespace player {

std::span<const tip::CallServiceRow> InputCallServices();
std::span<const tip::SystemQueryRow> InputSystemQueries();

}  // namespace player
