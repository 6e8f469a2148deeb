#pragma once
// `system`(201, which, argument): the card table's values for scripts, 0 a hand's points and 1
// the advice whether to draw.
#include <span>

#include "tip/registry.h"

namespace game {

std::span<const tip::SystemQueryRow> CardSystemQueries();

}  // namespace game
