/*
 * Keeps the script's selectable-area list and the reaction-picture cache in state.menus, hands the
 * area array to the player through player::state.ScriptAreas, and remembers which statement last
 * made a `menu` or `select` choice. AddArea fills records one at a time, and TerminateAreas writes
 * the end record after them. ClearAreas empties both the list and the cache, and first drops the
 * keyboard range so that it cannot point into reset records. StartingChoice compares the running
 * statement (script name plus reader offset) with the remembered chooser to decide whether the
 * last choice is reused.
 */
#include "scene/menus.h"

#include "gfx/bitmap.h"
#include "gfx/state.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/named_pictures.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "tip/control_flow.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/resource_path.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace scene {

namespace {
constexpr int kChoiceBlinks = 3;

// True for any pointer into state.menus.areas, including the end record at index kMaxScriptAreas;
// pointers into other area lists give false.
bool InAreaList(const gfx::SelectableArea* area) {
  return area >= state.menus.areas && area < state.menus.areas + kMaxScriptAreas + 1;
}

// Keyboard moves must not reach records whose pictures are about to be freed.
void ForgetKeyboardRange() {
  // Both ends are nulled together when either one lies in the list, so the keyboard range never
  // half points into records that are being reset.
  if (InAreaList(gfx::state.FirstArea) || InAreaList(gfx::state.LastArea)) gfx::state.FirstArea = gfx::state.LastArea = nullptr;
}
}  // namespace

void MenusStartup() {
  // ScriptAreas stays null while the arrays are reset and is pointed at them again only at the
  // end.
  player::state.ScriptAreas = nullptr;
  state.menus.AreaCount = 0;
  for (gfx::SelectableArea& area : state.menus.areas) area = gfx::SelectableArea{};
  for (ReactionPicture& reaction : state.menus.reactions) reaction = ReactionPicture{};
  state.menus.reaction_count = 0;
  ForgetLastChoices();
  state.menus.MenuLastChoice = state.menus.SelectLastChoice = 1;
  player::state.ScriptAreas = state.menus.areas;
}

void MenusShutdown() {
  ClearAreas();
  player::state.ScriptAreas = nullptr;
}

void ClearAreas() {
  player::state.ScriptAreasActive = false;
  gfx::HitTestAreas(nullptr, 0, 0, false);
  ForgetKeyboardRange();
  for (int i = 0; i < state.menus.reaction_count; ++i) state.menus.reactions[i] = ReactionPicture{};
  state.menus.reaction_count = 0;
  state.menus.AreaCount = 0;
  // A width of 0 on record 0 makes it the end record, so the list reads as empty without resetting
  // the other records.
  state.menus.areas[0].width = 0;
}

void ForgetLastChoices() {
  state.menus.menu_chooser = ChoiceStatement{};
  state.menus.select_chooser = ChoiceStatement{};
}

gfx::Bitmap* ReactionPictureNamed(std::string_view name) {
  // Linear search with the case-insensitive name compare; a name that is already loaded returns
  // the same cached bitmap without touching the disk.
  for (int i = 0; i < state.menus.reaction_count; ++i)
    if (SamePictureName(state.menus.reactions[i].name, name)) return state.menus.reactions[i].picture.get();
  if (state.menus.reaction_count >= kMaxReactionPictures) {
    tip::Raise(tip::kErrorTooManyReactions);
    return nullptr;
  }
  auto picture = std::make_unique<gfx::Bitmap>();
  // On a failed load the count is not advanced, so no empty entry is left in the cache.
  if (!LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, name), *picture)) {
    tip::Raise(tip::kErrorUnreadableData);
    return nullptr;
  }
  ReactionPicture& entry = state.menus.reactions[state.menus.reaction_count++];
  entry.name.assign(name);
  entry.picture = std::move(picture);
  return entry.picture.get();
}

gfx::SelectableArea* AddArea() {
  // At most kMaxScriptAreas records are handed out, so index kMaxScriptAreas stays free for the
  // record that TerminateAreas writes.
  if (state.menus.AreaCount >= kMaxScriptAreas) {
    tip::Raise(tip::kErrorTooManyAreas);
    return nullptr;
  }
  gfx::SelectableArea* area = &state.menus.areas[state.menus.AreaCount++];
  *area = gfx::SelectableArea{};
  return area;
}

// The array holds kMaxScriptAreas + 1 records, so this write fits even when AddArea has filled the
// list.
void TerminateAreas() { state.menus.areas[state.menus.AreaCount] = gfx::SelectableArea{}; }

ChoiceStatement CurrentChoiceStatement() {
  const tip::ScriptBuffer& script = tip::CurrentScript();
  ChoiceStatement statement{tip::CurrentScriptName(), -1};
  // The offset stays -1 unless the reader's next line lies inside the current script buffer; for
  // example, a next_line 120 bytes past begin() gives 120.
  if (tip::state.reader.next_line && script.Contains(tip::state.reader.next_line))
    statement.offset = tip::state.reader.next_line - script.begin();
  return statement;
}

int32_t StartingChoice(int32_t time, int32_t last_choice, ChoiceStatement& chooser) {
  const ChoiceStatement statement = CurrentChoiceStatement();
  int32_t start = 1;
  // Examples: time -3 starts on choice 3; time 0 with a chooser equal to this statement starts on
  // last_choice; anything else starts on 1. A chooser with offset -1 never resumes.
  if (time < 0)
    start = -time;
  else if (time == 0 && chooser.offset >= 0 && chooser == statement)
    start = last_choice;
  // The chooser is overwritten on every call, whichever branch was taken.
  chooser = statement;
  return start;
}

void FlashChoice() { gfx::FlashArea(kChoiceBlinks, WaitMsTicking); }

void JumpToChoiceLabel(const std::string& label) {
  // An empty label leaves the script running at the next line.
  if (!label.empty()) tip::Jump({}, label);
}

}  // namespace scene
