#pragma once
// The presentation statements this folder provides, as {keyword, handler} lists for the
// statement table.
#include <span>

#include "tip/statement_table.h"

namespace scene {

std::span<const tip::StatementRow> PictureStatements();  // cg_back, cg_parts, cg_face, cg_change
std::span<const tip::StatementRow> DrawStatements();     // draw, draw_back, draw_shake
std::span<const tip::StatementRow> MediaStatements();    // sleep, music, voice, sound
std::span<const tip::StatementRow> VideoStatements();    // video

}  // namespace scene
