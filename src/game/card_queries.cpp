/*
 * Answers `system` 201. It reads two arguments, which and argument, and sends them to hand points
 * (which 0) or draw advice (which 1). A missing argument or a which outside 0-1 answers 0.
 */
#include "game/card_queries.h"

#include <cstdint>

#include "game/card_table.h"
#include "tip/parameters.h"

namespace game {

namespace {
int32_t CardValue() {
  int32_t which = 0, argument = 0;
  if (!tip::RequiredArgument(which) || !tip::RequiredArgument(argument) || !tip::InRange(which, 0, 1)) return 0;
  return which == 0 ? CardHandPoints(argument) : CardDrawAdvice(argument);
}

constexpr tip::SystemQueryRow kSystemQueries[] = {{201, CardValue}};
}  // namespace

std::span<const tip::SystemQueryRow> CardSystemQueries() { return kSystemQueries; }

}  // namespace game
