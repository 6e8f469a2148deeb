/*
 * Holds the statement keywords in one constant list and answers whether a name is one of them, so
 * the name can be refused for a variable or macro.
 */
#include "tip/keywords.h"

#include <algorithm>

namespace tip {

namespace {
using namespace std::string_view_literals;
// In the order of the statement table.
constexpr std::string_view kKeywords[] = {
    "hist"sv,     "int"sv,       "macro"sv,     "rem"sv,       "data"sv,
    "let"sv,      "if"sv,        "goto"sv,      "gosub"sv,     "return"sv,
    "end"sv,      "run"sv,       "call"sv,      "sleep"sv,     "music"sv,
    "voice"sv,    "sound"sv,     "video"sv,     "print"sv,     "cg_back"sv,
    "cg_parts"sv, "cg_face"sv,   "cg_change"sv, "cg_anime"sv,  "cg_anime_enable"sv,
    "cg_frame"sv, "map_back"sv,  "map_parts"sv, "chr_delete"sv, "chr_parts"sv,
    "chr_stand"sv, "chr_anime"sv, "chr_walk"sv, "chr_group"sv, "chr_move"sv,
    "chr_wander"sv, "draw"sv,    "draw_back"sv, "draw_shake"sv, "color"sv,
    "write"sv,    "menu"sv,      "select_area"sv, "select_mask"sv, "select_skip"sv,
    "select_clear"sv, "select"sv,
};
}  // namespace

bool IsStatementKeyword(std::string_view name) {
  // A linear scan with exact, case-sensitive comparison; a prefix of a keyword does not match.
  return std::find(std::begin(kKeywords), std::end(kKeywords), name) != std::end(kKeywords);
}

}  // namespace tip
