/*
 * Derives a date and a place from script, background or map names, and draws them on two plates
 * stamped into the scene. OverlayFromNames and OverlayFromMapName look up day, time and place
 * rows; TakeFoundNames stores the codes and texts in state.overlay_state. BuildPlates turns the
 * texts into bitmaps when the settings switch allows the mode. StampPlates draws the plates into
 * SceneView: keyed at fixed spots for backgrounds, or copied for maps. DateTextFromCode and
 * PlaceTextFromCode turn stored codes back into texts.
 */
#include "scene/overlay.h"

#include <strings.h>

#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "gfx/bitmap_creation.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "gfx/text.h"
#include "media/pictures.h"
#include "player/settings.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/map_presentation.h"
#include "scene/overlay_state.h"
#include "scene/overlay_tables.h"
#include "scene/state.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace scene {

namespace {
constexpr int kDayOffset = 5;
constexpr int kTimeOffset = 7;
// Time row used when no time row was found in the name.
constexpr int kNoTimeRow = 2;
// Bits of the overlay display byte in the settings record; each overlay mode has its own bit.
constexpr uint8_t kMapPlatesAllowed = 0x01;
constexpr uint8_t kBackgroundPlatesAllowed = 0x02;
constexpr int kTextField = 14;     // bytes the plate text is centred in
// Example: a 4-byte text in the 14-byte field is shifted right by (14 − 4) × 5 = 50 pixels.
constexpr int kPixelsPerByte = 5;  // half of a byte's width at the plate's text height
constexpr int kPlateTextHeight = 20;

bool SwitchAllows(uint8_t bit) { return (player::state.SettingsRecord[player::kOverlayDisplay] & bit) != 0; }

const OverlayTable& TimeTableFor(std::string_view script) {
  // Script names beginning with "msadv", in any case, use the second time table.
  const bool msadv = script.size() >= 5 && strncasecmp(script.data(), "msadv", 5) == 0;
  return msadv ? TimeTableB() : TimeTableA();
}

// The date found at (day, time) and the place at `place`; what was not found keeps its value.
bool TakeFoundNames(int day, int time, const OverlayTable& time_table, int place, const OverlayTable& places,
                    int32_t mode) {
  OverlayState& s = state.overlay_state;
  if (time < 0) time = kNoTimeRow;
  if (day >= 0) {
    // Example: day row 2 with time row 1 gives the date code 30001.
    s.DateCode = (day + 1) * 10000 + time;
    s.DateText = DayTable()[day].text + time_table[time].text;
  }
  if (place >= 0) {
    // Map places get negative codes (row 0 gives -1) so that PlaceTextFromCode can tell the tables
    // apart; background row 0 gives 1, leaving 0 for no place.
    s.PlaceCode = mode == kOverlayMap ? -(place + 1) : place + 1;
    s.PlaceText = places[place].text;
  }
  // The mode is stored even when nothing was found.
  s.OverlayMode = mode;
  // BuildPlates runs only when both a day and a place were found; otherwise the plates stay
  // dropped.
  return day >= 0 && place >= 0 && BuildPlates();
}

std::unique_ptr<gfx::Bitmap> LoadPlate(const char* name) {
  auto plate = std::make_unique<gfx::Bitmap>();
  if (!media::LoadPicture(std::string("DATA\\") + name, *plate)) return nullptr;
  return plate;
}

bool BuildMapPlates() {
  OverlayState& s = state.overlay_state;
  // Each map plate is drawn on its own copy of MapPlatePicture; BuildPlates has checked that the
  // picture exists.
  s.DatePlate = std::make_unique<gfx::Bitmap>(*s.MapPlatePicture);
  s.PlacePlate = std::make_unique<gfx::Bitmap>(*s.MapPlatePicture);
  DrawPlateText(&s.DatePlate->canvas(), 10, 10, s.DateText);
  DrawPlateText(&s.PlacePlate->canvas(), 10, 10, s.PlaceText);
  return true;
}

bool BuildBackgroundPlates() {
  OverlayState& s = state.overlay_state;
  s.DatePlate = LoadPlate("DAYTIME2");
  if (!s.DatePlate) return false;
  DrawPlateText(&s.DatePlate->canvas(), 17, 16, s.DateText);
  s.PlacePlate = LoadPlate("DAYTIME3");
  if (!s.PlacePlate) {
    // If the second plate fails to load, the first is dropped too, so PlatesExist sees neither.
    DropPlates();
    return false;
  }
  DrawPlateText(&s.PlacePlate->canvas(), 17, 18, s.PlaceText);
  return true;
}

bool PlatesExist() { return state.overlay_state.DatePlate && state.overlay_state.PlacePlate; }

void StampKeyed(gfx::Bitmap& plate, int x, int y) {
  // Each plate's own top-left pixel is its transparent colour.
  const int32_t key = gfx::BitmapPixelAt(&plate, 0, 0);
  gfx::DrawKeyed(&plate, &state.SceneView->canvas(), static_cast<uint32_t>(key), x, y);
}
}  // namespace

void LoadOverlayData() {
  // The old picture and names are freed first, so a reload replaces them.
  FreeOverlayData();
  state.overlay_state.MapPlatePicture = LoadPlate("DAYTIME1");
  LoadPlaceNames();
}

void FreeOverlayData() {
  DropPlates();
  state.overlay_state.MapPlatePicture.reset();
  ForgetPlaceNames();
}

void ResetOverlay() {
  FreeOverlayData();
  state.overlay_state = OverlayState{};
}

bool OverlayFromBackground(std::string_view background) { return OverlayFromNames(tip::state.SceneFileName, background); }

bool OverlayFromNames(std::string_view script, std::string_view background) {
  const int day = LookupRow(DayTable(), script, kDayOffset);
  const int place = LookupRow(BackgroundPlaceTable(), background, 0);
  // The old plates go before the new rows are stored, so a failed lookup leaves no stale plates.
  DropPlates();
  const OverlayTable& times = TimeTableFor(script);
  const int time = LookupRow(times, script, kTimeOffset);
  return TakeFoundNames(day, time, times, place, BackgroundPlaceTable(), kOverlayBackground);
}

bool OverlayFromMap() { return OverlayFromMapName(map_presentation.map_name()); }

bool OverlayFromMapName(std::string_view map_name) {
  const int day = LookupRow(DayTable(), map_name, kDayOffset);
  const int time = LookupRow(TimeTableA(), map_name, kTimeOffset);
  const int place = LookupRow(MapPlaceTable(), map_name, 0);
  DropPlates();
  return TakeFoundNames(day, time, TimeTableA(), place, MapPlaceTable(), kOverlayMap);
}

bool BuildPlates() {
  DropPlates();
  const OverlayState& s = state.overlay_state;
  // Without both texts, no plates are built.
  if (s.DateText.empty() || s.PlaceText.empty()) return false;
  // A mode whose switch bit is clear gives no plates and false.
  if (s.OverlayMode == kOverlayMap && SwitchAllows(kMapPlatesAllowed) && s.MapPlatePicture) return BuildMapPlates();
  if (s.OverlayMode == kOverlayBackground && SwitchAllows(kBackgroundPlatesAllowed)) return BuildBackgroundPlates();
  return false;
}

void DropPlates() {
  state.overlay_state.DatePlate.reset();
  state.overlay_state.PlacePlate.reset();
}

void DrawPlateText(gfx::Canvas* plate, int x, int y, std::string_view text) {
  if (!plate) return;
  // Texts longer than 14 bytes give a negative shift and start left of x.
  const int dx = (kTextField - static_cast<int>(text.size())) * kPixelsPerByte;
  gfx::SetTextFont(plate, kPlateTextHeight, 0x000000);
  // A black copy one pixel down and right, then the white text over it.
  gfx::DrawText(plate, x + dx + 1, y + 1, text);
  plate->font.colour = 0xFFFFFF;
  gfx::DrawText(plate, x + dx, y, text);
}

void StampPlates() {
  if (!PlatesExist() || !state.SceneView) return;
  if (state.overlay_state.OverlayMode == kOverlayBackground) {
    StampKeyed(*state.overlay_state.DatePlate, 15, 15);
    StampKeyed(*state.overlay_state.PlacePlate, 452, 13);
  } else if (state.overlay_state.OverlayMode == kOverlayMap) {
    PutMapPlates(&state.SceneView->canvas());
  }
}

void PutMapPlates(gfx::Canvas* canvas) {
  if (state.overlay_state.OverlayMode != kOverlayMap || !PlatesExist()) return;
  gfx::PutBitmap(state.overlay_state.DatePlate.get(), canvas, 30, 30, gfx::SRCCOPY);
  gfx::PutBitmap(state.overlay_state.PlacePlate.get(), canvas, 450, 30, gfx::SRCCOPY);
}

void DateTextFromCode(int32_t code) {
  std::string& text = state.overlay_state.DateText;
  text.clear();
  // Codes below 10000 carry no day and leave the text empty.
  if (code < 10000) return;
  // Example: 30001 gives day row 2 and time row 1.
  const size_t day = static_cast<size_t>(code / 10000 - 1);
  const size_t time = static_cast<size_t>(code % 10000);
  if (day >= DayTable().size() || time >= TimeTableA().size()) return;
  // Only TimeTableA is used here, even for codes that came from an "msadv" script.
  text = DayTable()[day].text + TimeTableA()[time].text;
}

void PlaceTextFromCode(int32_t code) {
  std::string& text = state.overlay_state.PlaceText;
  text.clear();
  const bool map = code < 0;
  // The arithmetic is done in 64 bits so that negating the lowest int32 cannot overflow; -1 gives
  // map row 0 and 3 gives background row 2.
  const int64_t row = map ? -static_cast<int64_t>(code) - 1 : static_cast<int64_t>(code) - 1;
  const OverlayTable& table = map ? MapPlaceTable() : BackgroundPlaceTable();
  // Code 0 gives row -1, which the check excludes.
  if (code != 0 && row < static_cast<int64_t>(table.size())) text = table[static_cast<size_t>(row)].text;
}

// Both texts are cut to the text limit by CutText.
void SetDateText(std::string_view text) { state.overlay_state.DateText = CutText(text); }
void SetPlaceText(std::string_view text) { state.overlay_state.PlaceText = CutText(text); }

}  // namespace scene
