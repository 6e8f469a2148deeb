/*
 * Runs the save/load slot screen. LoadSlotPictures gets the screen's own pictures, or else a
 * darkened copy of the picture now shown. BuildRows reads each slot's header with TransferSlot,
 * which leaves it in state.SaveHeader and state.LastSlotWriteTime. It draws each row's text into
 * the screen picture and gives each row a selectable area. SlotScreen shows that picture and waits
 * for a choice, starting at the slot chosen last time. It then puts back the earlier area state
 * and picture.
 */
#include "game/slot_screen.h"

#include <array>
#include <cstdio>
#include <memory>

#include "game/save_file.h"
#include "game/save_load.h"
#include "game/screen_support.h"
#include "host/text_encoding.h"
#include "game/slot_files.h"
#include "game/state.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/shading.h"
#include "gfx/text.h"
#include "host/text_encoding.h"
#include "player/input.h"
#include "scene/buffers.h"
#include "scene/named_pictures.h"
#include "scene/overlay_tables.h"
#include "scene/state.h"
#include "tip/resource_path.h"

namespace game {

namespace {
// Row i's top is kFirstRowTop + kRowStep * i: row 1 at 128, row 14 at 427. Each row is 18 high, so
// 5 pixels lie between rows.
constexpr int kRowHeight = 18;
constexpr int kRowStep = 23;
constexpr int kFirstRowTop = 105;
constexpr int kDarkenPercent = 33;
constexpr int kChosenBlinks = 3;
// Used as highlight_x on an area with no highlight source, so DrawArea treats it as frame kind 6
// and inverts the row in place.
constexpr int kInvertFrame = 6;

struct RowPlace {
  int x, width;
};
// Used when the screen's own pictures loaded; the other place is wider and further left, for the
// darkened fallback screen.
constexpr RowPlace kRowWithPictures{87, 466};
constexpr RowPlace kRowWithout{63, 514};

const std::string& Sjis(const char* utf8) { return host::SjisText(utf8); }

// Pads with ASCII blanks to `width` bytes, on the left when `right`, e.g. ("AB", 4, true) gives "
// AB". Text already as long or longer is left uncut.
std::string Padded(std::string_view text, size_t width, bool right) {
  std::string blanks(text.size() < width ? width - text.size() : 0, ' ');
  return right ? blanks + std::string(text) : std::string(text) + blanks;
}

// Always two digits, tens then units, each cut as two bytes from the full-width digit string. 7
// gives "０７"; 123 gives "２３", because only the last two digits are kept.
std::string FullWidthNumber(int value) {
  const std::string& digits = Sjis("０１２３４５６７８９");
  std::string out;
  for (int d : {value / 10 % 10, value % 10}) out += digits.substr(2 * static_cast<size_t>(d), 2);
  return out;
}

// Two-digit year, then month, day, a full-width blank, hour and minute, each number padded to two
// digits and followed by its Shift-JIS unit.
std::string WriteTime(std::time_t written) {
  std::tm t{};
  localtime_r(&written, &t);
  char text[64];
  std::snprintf(text, sizeof text, "%02d%s%02d%s%02d%s%s%02d%s%02d%s", t.tm_year % 100,
                Sjis("年").c_str(), t.tm_mon + 1, Sjis("月").c_str(), t.tm_mday, Sjis("日").c_str(),
                Sjis("　").c_str(), t.tm_hour, Sjis("時").c_str(), t.tm_min, Sjis("分").c_str());
  return text;
}

// Date, time of day and place of a used slot, from the names its header keeps.
std::string SlotDescription(const uint8_t* header) {
  std::string date, time_of_day, place;
  // Map saves look their texts up by the map name. Other saves use the script name, and the place
  // comes from the header's own place text.
  if (IsMapSave(header)) {
    const std::string map = HeaderText(header, kHeaderMapName, kMapNameSize);
    date = scene::LookupText(scene::DayTable(), map, 5);
    time_of_day = scene::LookupText(scene::TimeTableA(), map, 7);
    place = scene::LookupText(scene::MapPlaceTable(), map, 0);
  } else {
    const std::string script = HeaderText(header, kHeaderScript, kScriptSize);
    date = scene::LookupText(scene::DayTable(), script, 5);
    time_of_day = scene::LookupText(scene::TimeTableB(), script, 7);
    // Whole characters only: a text cut at 14 bytes may end inside a double-byte character,
    // whose lead byte would swallow the blank that follows it.
    place = scene::CutText(HeaderText(header, kHeaderPlace, kPlaceSize), kPlaceTextLimit);
    // A save with no place text shows the place looked up for "bg022".
    if (place.empty()) place = scene::LookupText(scene::BackgroundPlaceTable(), "bg022", 0);
  }
  const std::string& blank = Sjis("　");
  // Each part is padded to a fixed byte width (8, 4 and 14) so the columns line up; longer parts
  // are not cut here.
  return Padded(date, 8, true) + Padded(time_of_day, 4, false) + blank + Padded(place, 14, false) + blank;
}

// The screen's pictures: the screen and the row plate, or a darkened copy of what is shown.
struct SlotPictures {
  std::unique_ptr<gfx::Bitmap> screen = std::make_unique<gfx::Bitmap>();
  std::unique_ptr<gfx::Bitmap> plate = std::make_unique<gfx::Bitmap>();
  bool own = false;  // the screen's own pictures were found
};

// Own pictures count only when both the screen and its plate ("P" name) load. If the plate fails,
// the loaded screen is replaced by the fallback.
SlotPictures LoadSlotPictures(SlotScreenMode mode) {
  SlotPictures pictures;
  const char* name = mode == SlotScreenMode::Load ? "DS_LOAD" : "DS_SAVE";
  const std::string plate_name = std::string(name) + "P";
  pictures.own = scene::LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, name), *pictures.screen) &&
                 scene::LoadPicture24(tip::ResourcePath(tip::kSystemPictureResource, plate_name), *pictures.plate);
  if (pictures.own) return pictures;
  *pictures.screen = gfx::Bitmap(640, 480, gfx::PixelFormat::Rgb24);
  // With nothing shown, the fallback stays black before it is shaded.
  if (scene::state.ShownPicture) gfx::PutBitmap(scene::state.ShownPicture, &pictures.screen->canvas(), 0, 0, gfx::SRCCOPY);
  gfx::ShadeBitmap(pictures.screen.get(), kDarkenPercent);
  return pictures;
}

// Draws each row's text into the screen picture and makes its area; answers the row list.
std::array<gfx::SelectableArea, kSlotRows + 1> BuildRows(SlotScreenMode mode, SlotPictures& pictures) {
  // Value-initialised: the extra last entry keeps width 0, which ends the array for BeginAreas and
  // HitTestAreas.
  std::array<gfx::SelectableArea, kSlotRows + 1> rows{};
  const RowPlace place = pictures.own ? kRowWithPictures : kRowWithout;
  gfx::Canvas* canvas = &pictures.screen->canvas();
  gfx::SetTextFont(canvas, 16, 0xFFFFFF);
  for (int i = 1; i <= kSlotRows; ++i) {
    const int y = kFirstRowTop + kRowStep * i;
    // A slot counts as used only when its header reads and carries the save marker.
    const bool used = TransferSlot(i, SlotMode::ReadHeader) && state.SaveHeader[kHeaderMarker] == kSaveMarker;
    if (used && pictures.own) gfx::PutBitmap(pictures.plate.get(), canvas, place.x, y, gfx::SRCCOPY);
    gfx::DrawText(canvas, place.x + 1, y + 1,
                  SlotRowText(i, mode, pictures.own, used ? state.SaveHeader : nullptr, state.LastSlotWriteTime));
    gfx::SelectableArea& row = rows[static_cast<size_t>(i - 1)];
    // The normal source is the screen picture itself at the row's own place, so removing the
    // highlight copies back the row's unchanged look. With no highlight source the highlight is
    // the inverting frame.
    row.normal_source = pictures.screen.get();
    row.normal_x = place.x;
    row.normal_y = y;
    row.highlight_x = kInvertFrame;
    // An empty row of the load screen can be neither hit nor reached with the keys.
    row.target = used || mode == SlotScreenMode::Save ? Window() : nullptr;
    row.x = place.x;
    row.y = y;
    row.width = place.width;
    row.height = kRowHeight;
    // The area's code is the slot number, so WaitForChoice answers 1-14 directly.
    row.code = i;
  }
  return rows;
}
}  // namespace

std::string SlotRowText(int row, SlotScreenMode mode, bool pictures, const uint8_t* header,
                        std::time_t written) {
  // With the screen's pictures an empty row shows no text; the picture itself marks it.
  if (pictures && !header) return {};
  std::string text;
  if (!pictures) text = Sjis(mode == SlotScreenMode::Load ? "ロード" : "セーブ");
  text += FullWidthNumber(row) + Sjis("：");
  if (!header) return text + Sjis("－－－－－－－－－－　 未使用 　－－－－－－－－－－");
  return text + SlotDescription(header) + WriteTime(written);
}

int SlotScreen(SlotScreenMode mode) {
  SlotPictures pictures = LoadSlotPictures(mode);
  auto rows = BuildRows(mode, pictures);
  gfx::Bitmap* previous = scene::state.ShownPicture;
  ShowPicture(pictures.screen.get());
  const KeptAreaState kept = KeepAreaState();
  EnterScreen();
  // Nothing chosen yet (0) starts the highlight on row 1.
  const int position = state.save_load.LastSlotChosen == 0 ? 1 : state.save_load.LastSlotChosen;
  const int choice = WaitForChoice(rows.data(), position);
  LeaveScreen();
  // A cancel (0) neither blinks a row nor changes the remembered slot.
  if (choice != 0) {
    gfx::FlashArea(kChosenBlinks);
    state.save_load.LastSlotChosen = choice;
  }
  // Clears the area list, whose entries point into the local `rows` array, before the kept state
  // comes back.
  gfx::BeginAreas(nullptr, 0);
  PutBackAreaState(kept);
  ShowPicture(previous);
  RehighlightScriptArea();
  return choice;
}

}  // namespace game
