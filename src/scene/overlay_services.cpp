// `call` 100: setting the date and place from scripts, by code or by text; `system` 100: their
// codes.
#include <cstdint>
#include <string>

#include "scene/overlay.h"
#include "scene/overlay_state.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace scene {

namespace {
// The number under which both the `call` service and the `system` query are registered.
constexpr int32_t kOverlayService = 100;

bool ReadText(std::string& text) {
  text = tip::ReadStringParam();
  // Success is read from TipError, which the string read sets on failure.
  return !tip::state.TipError;
}

// Reads the sub-service's own parameters and sets the texts; false after an error.
bool SetTextsOf(int32_t sub) {
  int32_t date = 0, place = 0;
  std::string date_text, place_text;
  // 1 sets both texts by code, 2 both by text with a comma between them, 3 and 4 the date, 5 and 6
  // the place; 0 reads nothing and keeps both texts.
  switch (sub) {
    case 1:
      if (!tip::RequiredNumber(date) || !tip::RequiredNumber(place)) return false;
      DateTextFromCode(date);
      PlaceTextFromCode(place);
      return true;
    case 2:
      if (!ReadText(date_text) || !tip::RequiredComma(tip::kErrorBadParameter) || !ReadText(place_text)) return false;
      SetDateText(date_text);
      SetPlaceText(place_text);
      return true;
    case 3:
      if (!tip::RequiredNumber(date)) return false;
      DateTextFromCode(date);
      return true;
    case 4:
      if (!ReadText(date_text)) return false;
      SetDateText(date_text);
      return true;
    case 5:
      if (!tip::RequiredNumber(place)) return false;
      PlaceTextFromCode(place);
      return true;
    case 6:
      if (!ReadText(place_text)) return false;
      SetPlaceText(place_text);
      return true;
    default:
      return true;
  }
}

void OverlayService() {
  int32_t sub = 0;
  // A sub-service outside 0–6, or a parameter error, stops without rebuilding the plates.
  if (tip::OptionalNumber(sub) == tip::kParamError || !tip::InRange(sub, 0, 6) || !SetTextsOf(sub)) return;
  // The plates are rebuilt and stamped after every successful sub-service, including 0, which only
  // redraws.
  BuildPlates();
  StampPlates();
}

// `system`(100, which): the date code (0, the default) or the place code (1).
int32_t OverlayQuery() {
  int32_t which = 0;
  // A bad or out-of-range argument answers 0.
  if (!tip::OptionalArgument(which) || !tip::InRange(which, 0, 1)) return 0;
  return which == 0 ? state.overlay_state.DateCode : state.overlay_state.PlaceCode;
}

constexpr tip::CallServiceRow kCallServices[] = {{kOverlayService, OverlayService}};
constexpr tip::SystemQueryRow kSystemQueries[] = {{kOverlayService, OverlayQuery}};
}  // namespace

std::span<const tip::CallServiceRow> OverlayCallServices() { return kCallServices; }
std::span<const tip::SystemQueryRow> OverlaySystemQueries() { return kSystemQueries; }

void OverlayStartup() {
  // The state is reset before loading, so the data is loaded into a clean overlay.
  ResetOverlay();
  LoadOverlayData();
}

void OverlayShutdown() { ResetOverlay(); }

}  // namespace scene
