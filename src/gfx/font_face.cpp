/*
 * Turns canvas fonts into rendered glyphs, with fontconfig to find faces and FreeType to draw
 * them, all held in the shared state.fonts. FontsStartup opens both libraries, loads the alias
 * rules and requires a usable face for the default font name. StrikeOf starts the fonts on demand,
 * reuses a face per name and a strike per face, height and bold flag. GlyphOf renders each code
 * once into its strike. FontsShutdown releases everything and resets the state, including a
 * remembered failure.
 */
#include "gfx/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "gfx/canvas.h"
#include "gfx/state.h"
#include "host/text_encoding.h"

namespace gfx {

namespace {

// The original's face names, in UTF-8, mapped to the IPA faces of fonts-ipafont-gothic.
constexpr const char* kAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="strong"><family>ＭＳ ゴシック</family><prefer><family>IPAGothic</family></prefer></alias>
  <alias binding="strong"><family>MS Gothic</family><prefer><family>IPAGothic</family></prefer></alias>
  <alias binding="strong"><family>ＭＳ Ｐゴシック</family><prefer><family>IPAPGothic</family></prefer></alias>
  <alias binding="strong"><family>MS PGothic</family><prefer><family>IPAPGothic</family></prefer></alias>
</fontconfig>
)";

// The error when the default font name yields no face with Japanese coverage.
constexpr const char* kMissingFont =
    "No Japanese gothic font was found (IPAGothic). Install the Debian package "
    "fonts-ipafont-gothic.";

constexpr int kLargestHeight = 512;

// A negative height counts by its size, 0 becomes 16, and both signs are capped: -20 gives 20,
// -600 gives 512, 1000 gives 512.
int NormalHeight(int height) {
  if (height < 0) height = -std::max(height, -kLargestHeight);
  if (height == 0) height = 16;
  return std::min(height, kLargestHeight);
}

// A match counts only if its character set holds both code points checked; one without a character
// set does not.
bool CoversJapanese(FcPattern* match) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  return FcCharSetHasChar(chars, 0x3042) && FcCharSetHasChar(chars, 0x6F22);
}

// The face fontconfig gives for a name; null when it has none or it lacks Japanese.
Face* OpenFace(const std::string& name_sjis) {
  FontState& fonts = state.fonts;
  // A cached entry is returned even when it is null, so a name that failed is not matched again
  // until shutdown.
  auto found = fonts.faces_by_name.find(name_sjis);
  if (found != fonts.faces_by_name.end()) return found->second.get();
  std::unique_ptr<Face> face;
  // Names are kept in Shift-JIS, but fontconfig takes UTF-8; the "ja" language steers matching
  // toward faces with Japanese.
  const std::string family = host::SjisToUtf8(name_sjis);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // Config substitution applies the alias rules, and default substitution fills the unset
  // properties that matching needs.
  FcConfigSubstitute(fonts.config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(fonts.config, pattern, &result);
  FcChar8* file = nullptr;
  int index = 0;
  // fontconfig can answer with a fallback face for an unknown family, so the coverage check
  // decides whether the match is used.
  if (match && CoversJapanese(match) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    // The index picks a face inside a collection file; it stays 0 when the match has none.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FT_Face ft = nullptr;
    if (FT_New_Face(fonts.library, reinterpret_cast<const char*>(file), index, &ft) == 0) {
      face = std::make_unique<Face>();
      face->ft = ft;
    }
  }
  // `file` points into `match`, so the face is opened before the match is destroyed.
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  Face* opened = face.get();
  // A null result is stored as well, recording the miss.
  fonts.faces_by_name[name_sjis] = std::move(face);
  return opened;
}

std::unique_ptr<Glyph> Render(Face& face, int height, bool bold, uint16_t sjis_code) {
  if (sjis_code < 0x20) return nullptr;
  // A code above 0xFF is split into lead and trail bytes, for example 0x82A0 into 0x82 and 0xA0; a
  // smaller code is passed as its single low byte.
  char bytes[2] = {static_cast<char>(sjis_code >> 8), static_cast<char>(sjis_code & 0xFF)};
  const std::string_view text = sjis_code > 0xFF ? std::string_view(bytes, 2)
                                                 : std::string_view(bytes + 1, 1);
  const std::u32string unicode = host::SjisToUtf32(text);
  // The conversion must give exactly one character, and not the replacement character.
  if (unicode.size() != 1 || unicode[0] == 0xFFFD) return nullptr;
  const FT_UInt index = FT_Get_Char_Index(face.ft, unicode[0]);
  if (index == 0) return nullptr;
  // All strikes of one face share it, so the size is set only when it differs from the one last
  // set.
  if (face.pixel_height != height) {
    if (FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(height)) != 0) return nullptr;
    face.pixel_height = height;
  }
  // FT_LOAD_NO_BITMAP skips embedded bitmaps, so an outline is loaded that can be emboldened and
  // rendered at any height.
  if (FT_Load_Glyph(face.ft, index, FT_LOAD_NO_BITMAP) != 0) return nullptr;
  FT_GlyphSlot slot = face.ft->glyph;
  // Bold widens the strokes by a sixteenth of the height; advances stay on the byte grid.
  if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_EmboldenXY(&slot->outline, height * 4, 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
  const FT_Bitmap& rendered = slot->bitmap;
  auto glyph = std::make_unique<Glyph>();
  glyph->left = slot->bitmap_left;
  glyph->top = slot->bitmap_top;
  glyph->width = static_cast<int>(rendered.width);
  glyph->height = static_cast<int>(rendered.rows);
  // Rows are copied one by one because the FreeType pitch can differ from the width; coverage ends
  // up packed as width x height.
  glyph->coverage.resize(static_cast<size_t>(glyph->width) * glyph->height);
  for (int row = 0; row < glyph->height; ++row) {
    const unsigned char* source = rendered.buffer + static_cast<ptrdiff_t>(row) * rendered.pitch;
    std::copy_n(source, glyph->width, glyph->coverage.data() + static_cast<size_t>(row) * glyph->width);
  }
  return glyph;
}

}  // namespace

TextLayout LayoutOf(const Font& font) {
  TextLayout layout;
  // For height 16, the ascent is (16 * 1802 + 1024) / 2048 = 14, the default.
  layout.height = NormalHeight(font.height);
  // The cell is as tall as the height asked; the baseline divides it as the gothic face's
  // ascender and descender do (1802 and 246 of its 2048 units), rounded.
  layout.ascent = (layout.height * 1802 + 1024) / 2048;
  // Half the height per byte, at least 1: 16 gives 8, and 1 gives 1.
  layout.byte_advance = std::max(1, layout.height / 2);
  return layout;
}

bool FontsStartup(std::string& error) {
  FontState& fonts = state.fonts;
  // After a failure, the stored message is answered without retrying.
  if (fonts.started) return true;
  if (fonts.failed) {
    error = fonts.error;
    return false;
  }
  // A failure is remembered until FontsShutdown, so that text drawing does not retry it.
  auto fail = [&error](const std::string& why) {
    // FontsShutdown resets the whole state, so the failure is recorded only after it.
    FontsShutdown();
    state.fonts.failed = true;
    state.fonts.error = why;
    error = why;
    return false;
  };
  if (FT_Init_FreeType(&fonts.library) != 0) return fail("FreeType could not be started.");
  fonts.config = FcInitLoadConfigAndFonts();
  // The aliases are parsed into the same config that OpenFace substitutes with, so the engine's
  // names reach the IPA faces.
  if (!fonts.config ||
      !FcConfigParseAndLoadFromMemory(fonts.config, reinterpret_cast<const FcChar8*>(kAliases), FcTrue))
    return fail("fontconfig could not be started.");
  // The flag is set before the face check; a failure there clears it again through FontsShutdown.
  fonts.started = true;
  if (!OpenFace(Font{}.name)) return fail(kMissingFont);
  return true;
}

void FontsShutdown() {
  FontState& fonts = state.fonts;
  // Strikes point to faces, so they are cleared before the faces are closed.
  fonts.strikes.clear();
  for (auto& [name, face] : fonts.faces_by_name)
    if (face) FT_Done_Face(face->ft);
  fonts.faces_by_name.clear();
  if (fonts.library) FT_Done_FreeType(fonts.library);
  if (fonts.config) FcConfigDestroy(fonts.config);
  // The reset also clears `failed`, so a later FontsStartup tries again.
  fonts = FontState{};
}

Strike* StrikeOf(const Font& font) {
  FontState& fonts = state.fonts;
  std::string ignored;
  // A remembered failure makes this return null quickly on every call.
  if (!fonts.started && !FontsStartup(ignored)) return nullptr;
  Face* face = OpenFace(font.name);
  if (!face) return nullptr;
  const int height = NormalHeight(font.height);
  // operator[] creates the strike on first use; setting the fields each time gives the same
  // values.
  Strike& strike = fonts.strikes[{face, height, font.bold}];
  strike.face = face;
  strike.height = height;
  strike.bold = font.bold;
  return &strike;
}

const Glyph* GlyphOf(Strike& strike, uint16_t sjis_code) {
  // The entry is inserted before rendering, and a null result is cached too, so a code that cannot
  // be drawn is rendered only once.
  auto [entry, added] = strike.glyphs.try_emplace(sjis_code);
  if (added) entry->second = Render(*strike.face, strike.height, strike.bold, sjis_code);
  return entry->second.get();
}

}  // namespace gfx
