#pragma once
// Menus and the script's selectable areas: the list of up to 100 areas that `select_area`,
// `select_mask` and `select_skip` register, the reaction and mask pictures they share, the
// choice last made by each `menu` and `select` statement, and the label jumps of the choices.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "gfx/areas.h"

namespace gfx {
class Bitmap;
}
namespace tip {
struct StatementRow;
}

namespace scene {

constexpr int kMaxScriptAreas = 100;
constexpr int kMaxReactionPictures = 100;

struct ReactionPicture {
  std::string name;
  std::unique_ptr<gfx::Bitmap> picture;
};

// Which statement made a remembered choice: its script and the position just after it.
struct ChoiceStatement {
  std::string script;
  int64_t offset = -1;  // -1: none
  bool operator==(const ChoiceStatement&) const = default;
};

struct MenuState {
  // The areas, ended by a record of width 0 after the last one in use.
  gfx::SelectableArea areas[kMaxScriptAreas + 1];
  int32_t AreaCount = 0;
  ReactionPicture reactions[kMaxReactionPictures];
  int32_t reaction_count = 0;
  int32_t MenuLastChoice = 1;
  ChoiceStatement menu_chooser;
  int32_t SelectLastChoice = 1;
  ChoiceStatement select_chooser;
};

void MenusStartup();
void MenusShutdown();

// Empties the area list and the picture cache and removes the highlight.
void ClearAreas();
// At the start of a scene run: no `menu` or `select` statement has chosen yet.
void ForgetLastChoices();

// A reaction or mask picture from DATA\, loaded the first time it is named. Null after a
// script error.
gfx::Bitmap* ReactionPictureNamed(std::string_view name);
// The next record of the list (counted at once), or null after the overflow error.
gfx::SelectableArea* AddArea();
// Ends the list after the records in use.
void TerminateAreas();

// The statement that runs now, as remembered choices name it.
ChoiceStatement CurrentChoiceStatement();
// The highlight to start on: -time for a negative time, the remembered choice when this same
// statement chose last and time is 0, else 1. Records the statement as the last chooser.
int32_t StartingChoice(int32_t time, int32_t last_choice, ChoiceStatement& chooser);
// Blinks the chosen area three times, with animations running.
void FlashChoice();
// Continues the script at `label` as `goto` does; nothing for an empty label.
void JumpToChoiceLabel(const std::string& label);

// `select_area`, `select_mask`, `select_skip`, `select_clear`.
std::span<const tip::StatementRow> AreaStatements();
// `select`, `menu`.
std::span<const tip::StatementRow> ChoiceStatements();

}  // namespace scene
