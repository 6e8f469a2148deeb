#pragma once
// The inner loops of the raster library: each works on one run of 24-bit pixels in a row.
// Source and target runs never overlap (callers copy overlapping sources first). The loops
// walk fixed-size blocks so that the compiler vectorises them at the default optimisation
// level, then finish the tail.
#include <cstddef>
#include <cstdint>

namespace gfx {

// The bytes (blue, green, red) of a colour 0x00BBGGRR.
struct ColourBytes {
  uint8_t b = 0, g = 0, r = 0;
};
inline ColourBytes BytesOf(uint32_t colour) {
  return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
          static_cast<uint8_t>(colour)};
}

// Target bytes = rop(source bytes, target bytes); `pattern` is the brush colour for codes
// that use one. `source` may be null for codes that do not read it.
void RasterOpRun(uint32_t rop, uint8_t* __restrict target, const uint8_t* __restrict source,
                 size_t pixels, uint32_t pattern);

// A colour to find in rows, laid out for comparing a group of pixels at once: its bytes
// repeated, and the bits of each byte that take part in the comparison.
struct ColourKey {
  static constexpr size_t kPixels = 16;
  uint8_t value[kPixels * 3] = {};
  uint8_t compared[kPixels * 3] = {};
};
// A key for `colour` that ignores the bits set in `ignored_bits` (both 0x00BBGGRR).
ColourKey MakeColourKey(uint32_t colour, uint32_t ignored_bits);

// Copies the source pixels that do not match the key.
void KeyedCopyRun(uint8_t* __restrict target, const uint8_t* __restrict source, size_t pixels,
                  const ColourKey& key);

void FillRun(uint8_t* target, size_t pixels, uint32_t colour);

// Brightness factors of a percent (0 black, 100 unchanged, 200 white), 10-bit fixed point.
struct ShadeFactors {
  int darken = 1024;   // percent * 1024 / 100
  int lighten = 1024;  // (200 - percent) * 1024 / 100
};
inline ShadeFactors ShadeFactorsOf(int percent) {
  return {percent * 1024 / 100, (200 - percent) * 1024 / 100};
}
void ShadeRun(uint8_t* bytes, size_t count, ShadeFactors factors);

// Fades bytes between two pictures: out = a - (((a - b) * n) >> shift), with a signed product
// and an arithmetic shift; n lies in 0 .. 2^shift - 1 and shift in 1 .. 7.
void FadeRun(uint8_t* __restrict out, const uint8_t* __restrict a, const uint8_t* __restrict b,
             size_t count, int n, int shift);

// The keyed blit with shadow: source pixels matching `key` leave the target alone, pixels
// matching `shadow` shade the target below, others are copied. Null: no such colour.
void KeyShadeRun(uint8_t* __restrict target, const uint8_t* __restrict source, size_t pixels,
                 const ColourKey* key, const ColourKey* shadow, ShadeFactors factors);

}  // namespace gfx
