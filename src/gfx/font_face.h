#pragma once
// The faces behind canvas fonts: fontconfig finds a face for a font name (the engine's gothic
// names are aliased to IPAGothic), FreeType renders its glyphs at the exact pixel height asked,
// and rendered glyphs are cached per face, height and style.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

// The font libraries' handles, declared as their own headers declare them.
typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct _FcConfig FcConfig;

namespace gfx {

struct Font;

// One rendered glyph: coverage values 0..255, `left` pixels right of the pen position and
// `top` rows above the baseline.
struct Glyph {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> coverage;  // width x height, top row first
};

// The layout of a font: text is laid on a grid of `byte_advance` pixels per Shift-JIS byte
// (half width = one byte, full width = two), with the baseline `ascent` rows below the top.
struct TextLayout {
  int height = 16;
  int ascent = 14;
  int byte_advance = 8;
};

TextLayout LayoutOf(const Font& font);

// Opens FreeType and fontconfig with the engine's aliases and checks that the gothic face
// covers Japanese; on failure `error` says which package to install. Later calls after a
// success do nothing.
bool FontsStartup(std::string& error);
void FontsShutdown();

struct Face {
  FT_Face ft = nullptr;
  int pixel_height = 0;  // the size last set on the face
};

// The glyphs of one face at one height and style, rendered on first use.
struct Strike {
  Face* face = nullptr;
  int height = 16;
  bool bold = false;
  std::unordered_map<uint16_t, std::unique_ptr<Glyph>> glyphs;  // by Shift-JIS code
};

// The open libraries, the faces found by name and their strikes, from FontsStartup (or the
// first text drawn) to FontsShutdown.
struct FontState {
  bool started = false;
  bool failed = false;
  std::string error;
  FcConfig* config = nullptr;
  FT_Library library = nullptr;
  std::map<std::string, std::unique_ptr<Face>> faces_by_name;  // Shift-JIS name; null: none
  std::map<std::tuple<Face*, int, bool>, Strike> strikes;
};

// The strike of a font's face, height and style; null when no face is available. Starts the
// fonts on first use. Valid until FontsShutdown.
Strike* StrikeOf(const Font& font);
// The glyph for one Shift-JIS character code (a single byte, or lead byte << 8 | trail byte);
// null when there is nothing to draw.
const Glyph* GlyphOf(Strike& strike, uint16_t sjis_code);

}  // namespace gfx
