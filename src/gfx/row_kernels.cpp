#include "gfx/row_kernels.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/canvas.h"

namespace gfx {

namespace {

constexpr size_t kBlock = 32;  // bytes per vectorised step

template <typename Op>
void TransformBytes(uint8_t* __restrict target, const uint8_t* __restrict source, size_t count,
                    Op op) {
  for (; count >= kBlock; count -= kBlock, target += kBlock, source += kBlock)
    for (size_t i = 0; i < kBlock; ++i) target[i] = static_cast<uint8_t>(op(source[i], target[i]));
  for (size_t i = 0; i < count; ++i) target[i] = static_cast<uint8_t>(op(source[i], target[i]));
}

template <typename Op>
void TransformBytesInPlace(uint8_t* bytes, size_t count, Op op) {
  for (; count >= kBlock; count -= kBlock, bytes += kBlock)
    for (size_t i = 0; i < kBlock; ++i) bytes[i] = static_cast<uint8_t>(op(bytes[i]));
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(op(bytes[i]));
}

// Any ternary raster operation, bit by bit from its truth table (index bit P*4 + S*2 + D).
void GenericRasterOp(uint8_t index, uint8_t* target, const uint8_t* source, size_t pixels,
                     ColourBytes pattern) {
  const uint8_t p_bytes[3] = {pattern.b, pattern.g, pattern.r};
  for (size_t i = 0; i < pixels * 3; ++i) {
    const uint8_t p = p_bytes[i % 3], s = source ? source[i] : 0, d = target[i];
    uint8_t result = 0;
    for (int minterm = 0; minterm < 8; ++minterm) {
      if (!(index >> minterm & 1)) continue;
      uint8_t bits = static_cast<uint8_t>((minterm & 4 ? p : ~p) & (minterm & 2 ? s : ~s) &
                                          (minterm & 1 ? d : ~d));
      result |= bits;
    }
    target[i] = result;
  }
}

// (c * factor) >> 10 for a factor below 1024; as the high half of the 16-bit product
// (c << 6) * factor it is one vector multiply.
inline uint8_t ScaleByte(int c, uint16_t factor) {
  return static_cast<uint8_t>((static_cast<uint32_t>(c) << 6) * factor >> 16);
}

inline void CopyPixel(uint8_t* target, const uint8_t* source) {
  target[0] = source[0];
  target[1] = source[1];
  target[2] = source[2];
}

// Keyed copies look at pixels in groups of 16 (48 bytes): a group without any key pixel is
// copied whole, and a mask with bit 3i set for each key pixel i picks the rest.
constexpr size_t kGroupPixels = ColourKey::kPixels;
constexpr uint64_t kPixelFirstBits = 0x249249249249;  // bit 3i for i < 16

// The match mask of a group whose `count` pixels all match.
inline uint64_t AllPixels(size_t count) { return kPixelFirstBits >> (3 * (kGroupPixels - count)); }

// A whole group is copied with a fixed-size copy the compiler turns into vector moves.
inline void CopyPixels(uint8_t* target, const uint8_t* source, size_t count) {
  if (count == kGroupPixels)
    std::memcpy(target, source, kGroupPixels * 3);
  else
    std::memcpy(target, source, count * 3);
}

// Finds the pixels of a group that match a key. The SSE2 form compares 48 bytes at once and
// keeps its patterns in registers; the portable form also serves groups of fewer pixels.
// Shades bytes by one brightness percent (other than 100). Lightening scales the distance to
// white: the same multiply on inverted bytes.
class Shader {
 public:
  explicit Shader(ShadeFactors factors)
      : factor_(static_cast<uint16_t>(factors.darken > 1024 ? factors.lighten : factors.darken)),
        flip_(factors.darken > 1024 ? 0xFF : 0x00) {}

  void operator()(uint8_t* bytes, size_t count) const {
#if defined(__SSE2__)
    for (; count >= 16; count -= 16, bytes += 16) {
      auto* at = reinterpret_cast<__m128i*>(bytes);
      _mm_storeu_si128(at, Shade(_mm_loadu_si128(at)));
    }
#endif
    for (size_t i = 0; i < count; ++i) bytes[i] = ScaleByte(bytes[i] ^ flip_, factor_) ^ flip_;
  }

#if defined(__SSE2__)
  __m128i Shade(__m128i bytes) const {
    const __m128i zero = _mm_setzero_si128(), flip = _mm_set1_epi8(static_cast<char>(flip_));
    const __m128i factor = _mm_set1_epi16(static_cast<short>(factor_));
    const __m128i c = _mm_xor_si128(bytes, flip);
    const __m128i low = _mm_mulhi_epu16(_mm_slli_epi16(_mm_unpacklo_epi8(c, zero), 6), factor);
    const __m128i high = _mm_mulhi_epu16(_mm_slli_epi16(_mm_unpackhi_epi8(c, zero), 6), factor);
    return _mm_xor_si128(_mm_packus_epi16(low, high), flip);
  }
#endif

 private:
  uint16_t factor_;
  uint8_t flip_;
};

class GroupMatcher {
 public:
  explicit GroupMatcher(const ColourKey& key) : key_(key) {
#if defined(__SSE2__)
    value0_ = Load(key.value);
    value1_ = Load(key.value + 16);
    value2_ = Load(key.value + 32);
    compared0_ = Load(key.compared);
    compared1_ = Load(key.compared + 16);
    compared2_ = Load(key.compared + 32);
#endif
  }

#if defined(__SSE2__)
  // 0xFF for each byte of the 16 at `part` (0-2) of a group that equals the key's byte.
  template <int part>
  __m128i EqualBytes(__m128i bytes, std::integral_constant<int, part>) const {
    const __m128i& compared = part == 0 ? compared0_ : part == 1 ? compared1_ : compared2_;
    const __m128i& value = part == 0 ? value0_ : part == 1 ? value1_ : value2_;
    return _mm_cmpeq_epi8(_mm_and_si128(bytes, compared), value);
  }
#endif

  // Bit 3i set for each of the first `count` pixels that matches.
  uint64_t Matches(const uint8_t* source, size_t count) const {
#if defined(__SSE2__)
    if (count == kGroupPixels) {
      const uint64_t equal_bytes = EqualBytes(Load(source), compared0_, value0_) |
                                   EqualBytes(Load(source + 16), compared1_, value1_) << 16 |
                                   EqualBytes(Load(source + 32), compared2_, value2_) << 32;
      return equal_bytes & equal_bytes >> 1 & equal_bytes >> 2 & kPixelFirstBits;
    }
#endif
    uint64_t matches = 0;
    for (size_t i = 0; i < count * 3; i += 3)
      if ((source[i] & key_.compared[i]) == key_.value[i] &&
          (source[i + 1] & key_.compared[i + 1]) == key_.value[i + 1] &&
          (source[i + 2] & key_.compared[i + 2]) == key_.value[i + 2])
        matches |= uint64_t{1} << i;
    return matches;
  }

 private:
#if defined(__SSE2__)
  static __m128i Load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
  // Bit j set for each of the 16 bytes equal to the pattern in its compared bits.
  static uint64_t EqualBytes(__m128i bytes, __m128i compared, __m128i value) {
    return static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(bytes, compared), value)));
  }
  __m128i value0_, value1_, value2_, compared0_, compared1_, compared2_;
#endif
  const ColourKey& key_;
};

}  // namespace

void RasterOpRun(uint32_t rop, uint8_t* __restrict target, const uint8_t* __restrict source,
                 size_t pixels, uint32_t pattern) {
  const size_t count = pixels * 3;
  switch (rop) {
    case SRCCOPY:
      std::memcpy(target, source, count);
      return;
    case DSTINVERT:
      TransformBytesInPlace(target, count, [](int d) { return ~d; });
      return;
    case SRCAND:
      TransformBytes(target, source, count, [](int s, int d) { return s & d; });
      return;
    case SRCERASE:
      TransformBytes(target, source, count, [](int s, int d) { return s & ~d; });
      return;
    case SRCPAINT:
      TransformBytes(target, source, count, [](int s, int d) { return s | d; });
      return;
    case SRCINVERT:
      TransformBytes(target, source, count, [](int s, int d) { return s ^ d; });
      return;
    default:
      GenericRasterOp(static_cast<uint8_t>(rop >> 16), target, source, pixels, BytesOf(pattern));
  }
}

ColourKey MakeColourKey(uint32_t colour, uint32_t ignored_bits) {
  ColourKey key;
  const ColourBytes value = BytesOf(colour & ~ignored_bits), compared = BytesOf(~ignored_bits);
  for (size_t i = 0; i < ColourKey::kPixels * 3; i += 3) {
    key.value[i] = value.b;
    key.value[i + 1] = value.g;
    key.value[i + 2] = value.r;
    key.compared[i] = compared.b;
    key.compared[i + 1] = compared.g;
    key.compared[i + 2] = compared.r;
  }
  return key;
}

void KeyedCopyRun(uint8_t* __restrict target, const uint8_t* __restrict source, size_t pixels,
                  const ColourKey& key) {
  const GroupMatcher matcher(key);
  for (size_t done = 0; done < pixels; done += kGroupPixels) {
    const size_t count = std::min(kGroupPixels, pixels - done);
    const uint8_t* from = source + done * 3;
    uint8_t* to = target + done * 3;
    const uint64_t keyed = matcher.Matches(from, count);
    if (keyed == 0) {
      CopyPixels(to, from, count);
    } else if (keyed != AllPixels(count)) {
      for (size_t i = 0; i < count; ++i)
        if (!(keyed >> (3 * i) & 1)) CopyPixel(to + 3 * i, from + 3 * i);
    }
  }
}

void FillRun(uint8_t* target, size_t pixels, uint32_t colour) {
  constexpr size_t kPatternPixels = 16;
  uint8_t pattern[kPatternPixels * 3];
  const ColourBytes c = BytesOf(colour);
  for (size_t i = 0; i < kPatternPixels; ++i) {
    pattern[i * 3] = c.b;
    pattern[i * 3 + 1] = c.g;
    pattern[i * 3 + 2] = c.r;
  }
  for (; pixels >= kPatternPixels; pixels -= kPatternPixels, target += sizeof pattern)
    std::memcpy(target, pattern, sizeof pattern);
  std::memcpy(target, pattern, pixels * 3);
}

void ShadeRun(uint8_t* bytes, size_t count, ShadeFactors factors) {
  if (factors.darken != 1024) Shader{factors}(bytes, count);
}

void FadeRun(uint8_t* __restrict out, const uint8_t* __restrict a, const uint8_t* __restrict b,
             size_t count, int n, int shift) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), factor = _mm_set1_epi16(static_cast<short>(n));
  const __m128i bits = _mm_cvtsi32_si128(shift);
  // The result lies between a and b, so packing back to bytes never saturates.
  auto fade_words = [&](__m128i x, __m128i y) {
    return _mm_sub_epi16(x, _mm_sra_epi16(_mm_mullo_epi16(_mm_sub_epi16(x, y), factor), bits));
  };
  for (; count >= 16; count -= 16, out += 16, a += 16, b += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i low = fade_words(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
    const __m128i high = fade_words(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
  }
#endif
  for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(a[i] - (((a[i] - b[i]) * n) >> shift));
}

namespace {
#if defined(__SSE2__)
// 0xFF for each byte i of 16 whose bit i is set.
__m128i BytesOfBits(uint32_t bits) {
  constexpr uint64_t kSpread = 0x0101010101010101, kBitOfByte = 0x8040201008040201;
  const __m128i spread = _mm_set_epi64x(static_cast<int64_t>((bits >> 8 & 0xFF) * kSpread),
                                        static_cast<int64_t>((bits & 0xFF) * kSpread));
  const __m128i bit = _mm_set1_epi64x(static_cast<int64_t>(kBitOfByte));
  return _mm_cmpeq_epi8(_mm_and_si128(spread, bit), bit);
}

// Bit 3i of a group's pixel bits set over all three bytes of pixel i.
uint64_t PixelBytes(uint64_t pixels) { return pixels | pixels << 1 | pixels << 2; }

__m128i Select(__m128i mask, __m128i if_set, __m128i if_clear) {
  return _mm_or_si128(_mm_and_si128(mask, if_set), _mm_andnot_si128(mask, if_clear));
}

// Bit j for each byte j of a group's 48 whose register byte is 0xFF.
uint64_t BitsOfBytes(const __m128i bytes[3]) {
  return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(bytes[0]))) |
         static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(bytes[1]))) << 16 |
         static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(bytes[2]))) << 32;
}

// The whole groups of a keyed blit with shadow, without a branch per pixel: the pixels' key
// and shadow matches become byte masks that select between source, target and shaded target.
// Groups wholly of the key, or with no byte of either colour, take a short way. Answers the
// pixels done.
size_t KeyShadeGroups(uint8_t* __restrict target, const uint8_t* __restrict source, size_t pixels,
                      const GroupMatcher* key, const GroupMatcher* shadow, bool shades, const Shader& shade) {
  // Calls f with each of the group's three registers' numbers, known at compile time.
  auto each_part = [](auto f) {
    f(std::integral_constant<int, 0>{});
    f(std::integral_constant<int, 1>{});
    f(std::integral_constant<int, 2>{});
  };
  const __m128i none = _mm_setzero_si128();
  size_t done = 0;
  for (; done + kGroupPixels <= pixels; done += kGroupPixels) {
    const uint8_t* from = source + done * 3;
    uint8_t* to = target + done * 3;
    __m128i s[3], keyed[3], shadowed[3], any = none, all_key = _mm_set1_epi8(-1), all_shadow = all_key;
    each_part([&](auto r) {
      s[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * r));
      keyed[r] = key ? key->EqualBytes(s[r], r) : none;
      shadowed[r] = shadow ? shadow->EqualBytes(s[r], r) : none;
      any = _mm_or_si128(any, _mm_or_si128(keyed[r], shadowed[r]));
      all_key = _mm_and_si128(all_key, keyed[r]);
      all_shadow = _mm_and_si128(all_shadow, shadowed[r]);
    });
    if (_mm_movemask_epi8(any) == 0) {
      std::memcpy(to, from, kGroupPixels * 3);
      continue;
    }
    if (_mm_movemask_epi8(all_key) == 0xFFFF) continue;
    if (shades && _mm_movemask_epi8(all_shadow) == 0xFFFF) {
      shade(to, kGroupPixels * 3);
      continue;
    }
    const uint64_t key_bytes = BitsOfBytes(keyed);
    const uint64_t key_pixels = key_bytes & key_bytes >> 1 & key_bytes >> 2 & kPixelFirstBits;
    const uint64_t shadow_bytes = BitsOfBytes(shadowed);
    const uint64_t shadow_pixels = shadow_bytes & shadow_bytes >> 1 & shadow_bytes >> 2 & kPixelFirstBits & ~key_pixels;
    // Shadow pixels under percent 100 leave the target as key pixels do.
    const uint64_t left_alone = PixelBytes(shades ? key_pixels : key_pixels | shadow_pixels);
    const uint64_t shaded = shades ? PixelBytes(shadow_pixels) : 0;
    each_part([&](auto r) {
      auto* at = reinterpret_cast<__m128i*>(to + 16 * r);
      const __m128i t = _mm_loadu_si128(at);
      __m128i out = Select(BytesOfBits(static_cast<uint32_t>(left_alone >> 16 * r)), t, s[r]);
      if (shaded) out = Select(BytesOfBits(static_cast<uint32_t>(shaded >> 16 * r)), shade.Shade(t), out);
      _mm_storeu_si128(at, out);
    });
  }
  return done;
}
#endif
}  // namespace

void KeyShadeRun(uint8_t* __restrict target, const uint8_t* __restrict source, size_t pixels,
                 const ColourKey* key, const ColourKey* shadow, ShadeFactors factors) {
  const ColourKey none;
  const GroupMatcher key_matcher(key ? *key : none), shadow_matcher(shadow ? *shadow : none);
  const bool shades = shadow && factors.darken != 1024;
  const Shader shade(factors);
  size_t start = 0;
#if defined(__SSE2__)
  start = KeyShadeGroups(target, source, pixels, key ? &key_matcher : nullptr, shadow ? &shadow_matcher : nullptr,
                         shades, shade);
#endif
  for (size_t done = start; done < pixels; done += kGroupPixels) {
    const size_t count = std::min(kGroupPixels, pixels - done);
    const uint8_t* from = source + done * 3;
    uint8_t* to = target + done * 3;
    const uint64_t keyed = key ? key_matcher.Matches(from, count) : 0;
    if (keyed == AllPixels(count)) continue;
    // Shadow pixels under percent 100 leave the target as key pixels do.
    const uint64_t shadowed = shadow ? shadow_matcher.Matches(from, count) & ~keyed : 0;
    const uint64_t shaded = shades ? shadowed : 0;
    const uint64_t left_alone = shades ? keyed : keyed | shadowed;
    if ((left_alone | shaded) == 0) {
      CopyPixels(to, from, count);
    } else if (shaded == AllPixels(count)) {
      shade(to, count * 3);
    } else if (left_alone != AllPixels(count)) {
      for (size_t i = 0; i < count; ++i) {
        if (shaded >> (3 * i) & 1)
          shade(to + 3 * i, 3);
        else if (!(left_alone >> (3 * i) & 1))
          CopyPixel(to + 3 * i, from + 3 * i);
      }
    }
  }
}

}  // namespace gfx
