// Arbitrary bytes as DATA\PLACES.TXT: every row gets at most its byte limit, cut at a character
// boundary, and lookups over the filled tables stay inside their texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/overlay_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  scene::SetPlaceNames(text);
  for (const scene::OverlayTable* table : {&scene::BackgroundPlaceTable(), &scene::MapPlaceTable()})
    for (const scene::OverlayRow& row : *table)
      if (row.text.size() > scene::kOverlayTextLimit) __builtin_trap();
  // The input also serves as a name to look up, from every offset.
  for (int offset = 0; offset <= static_cast<int>(std::min<size_t>(size, 16)); ++offset)
    (void)scene::LookupText(scene::BackgroundPlaceTable(), text, offset);
  return 0;
}
