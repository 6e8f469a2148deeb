#pragma once
// The card table's `call` services (200 and 201).
#include <span>

#include "tip/registry.h"

namespace game {

std::span<const tip::CallServiceRow> CardCallServices();

}  // namespace game
