#pragma once
// The date and place plates: deriving the date and place from script, background and map
// names, building the two plates and stamping them into the scene.
#include <cstdint>
#include <span>
#include <string_view>

#include "tip/registry.h"

namespace gfx {
struct Canvas;
}

namespace scene {

// Overlay modes.
constexpr int32_t kOverlayNone = 0, kOverlayBackground = 1, kOverlayMap = 2;

// `call` 100 (the date and place by code or text) and `system`(100, which) (their codes).
std::span<const tip::CallServiceRow> OverlayCallServices();
std::span<const tip::SystemQueryRow> OverlaySystemQueries();

// Start-up: a clean overlay, the map plate picture "DAYTIME1" and the place names. Shutdown
// drops the plates and frees the picture.
void OverlayStartup();
void OverlayShutdown();
// Loads the map plate picture and the place names afresh.
void LoadOverlayData();
void FreeOverlayData();
// Forgets the codes, texts and mode too.
void ResetOverlay();

// The date from the scene script's name, the place from the background's name.
bool OverlayFromBackground(std::string_view background);
// The same with an explicit scene script name.
bool OverlayFromNames(std::string_view script, std::string_view background);
// Date and place from the current map's name.
bool OverlayFromMap();
bool OverlayFromMapName(std::string_view map_name);

// Builds both plates from the texts when the display switch allows them; answers whether
// they exist afterwards.
bool BuildPlates();
void DropPlates();
// Draws the text centred in a 140-pixel field at (x, y), with a black shadow.
void DrawPlateText(gfx::Canvas* plate, int x, int y, std::string_view text);
// Onto SceneView, in the form of the overlay mode.
void StampPlates();
// The map form of the stamp, onto any canvas.
void PutMapPlates(gfx::Canvas* canvas);

// The texts from codes; codes whose rows do not exist give empty texts.
void DateTextFromCode(int32_t code);
void PlaceTextFromCode(int32_t code);
// The texts as given, cut to the text limit.
void SetDateText(std::string_view text);
void SetPlaceText(std::string_view text);

}  // namespace scene
