#pragma once
// The map statements as tables of statement rows.
#include <span>

#include "tip/registry.h"

namespace maps {

std::span<const tip::StatementRow> MapStatements();        // map_back, map_parts
std::span<const tip::StatementRow> CharacterStatements();  // chr_parts ... chr_delete

}  // namespace maps
