#pragma once
// The map statements as {keyword, handler} lists for the statement table.
#include <span>

#include "tip/statement_table.h"

namespace maps {

std::span<const tip::StatementEntry> MapStatements();        // map_back, map_parts
std::span<const tip::StatementEntry> CharacterStatements();  // chr_parts ... chr_delete

}  // namespace maps
