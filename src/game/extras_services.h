#pragma once
// The extras' `call` services: 140 the opening movie, 150 the ending roll, 160 the music room.
#include <span>

#include "tip/registry.h"

namespace game {

std::span<const tip::CallServiceRow> ExtrasCallServices();

}  // namespace game
