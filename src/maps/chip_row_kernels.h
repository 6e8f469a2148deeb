#pragma once
// The row loops of the chip draws. Each works out rows of target bytes from three source rows
// (the pixels below, the picture, the mask), 16 bytes at a time in the compiler's vector
// registers (SSE2 on x86-64; plain integer code on processors without a vector unit). A row's
// last block overlaps the one before it; it is worked out before anything is stored, so it reads
// the rows as they were, as every other block does.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace maps::chip_kernels {

using Block = uint8_t __attribute__((vector_size(16)));

template <typename Combine>
[[gnu::always_inline]] inline Block CombineBlock(const uint8_t* u, const uint8_t* p, const uint8_t* m, size_t at,
                                                 Combine combine) {
  Block uw, pw, mw;
  std::memcpy(&uw, u + at, sizeof uw);
  std::memcpy(&pw, p + at, sizeof pw);
  std::memcpy(&mw, m + at, sizeof mw);
  return combine(uw, pw, mw);
}

[[gnu::always_inline]] inline void StoreBlock(uint8_t* t, const Block& block) { std::memcpy(t, &block, sizeof block); }

template <typename Combine>
[[gnu::always_inline]] inline void CombineRow(uint8_t* t, const uint8_t* u, const uint8_t* p, const uint8_t* m,
                                              size_t bytes, Combine combine) {
  if (bytes < sizeof(Block)) {
    for (size_t i = 0; i < bytes; ++i) t[i] = static_cast<uint8_t>(combine(u[i], p[i], m[i]));
    return;
  }
  const size_t last = bytes - sizeof(Block);
  const Block tail = CombineBlock(u, p, m, last, combine);
  for (size_t i = 0; i < last; i += sizeof(Block)) StoreBlock(t + i, CombineBlock(u, p, m, i, combine));
  StoreBlock(t + last, tail);
}

// A row whose width is known at compile time: straight vector moves without a loop.
template <size_t kBytes, typename Combine>
[[gnu::always_inline]] inline void CombineFixedRow(uint8_t* t, const uint8_t* u, const uint8_t* p, const uint8_t* m,
                                                   Combine combine) {
  static_assert(kBytes >= sizeof(Block));
  constexpr size_t kLast = kBytes - sizeof(Block);
  const Block tail = CombineBlock(u, p, m, kLast, combine);
  [&]<size_t... kBlock>(std::index_sequence<kBlock...>) {
    (StoreBlock(t + kBlock * sizeof(Block), CombineBlock(u, p, m, kBlock * sizeof(Block), combine)), ...);
  }(std::make_index_sequence<(kLast + sizeof(Block) - 1) / sizeof(Block)>{});
  StoreBlock(t + kLast, tail);
}

template <size_t kBytes, int kWrite>
[[gnu::always_inline]] inline void PrefetchRow(const uint8_t* row) {
  __builtin_prefetch(row, kWrite);
  __builtin_prefetch(row + 64, kWrite);
  __builtin_prefetch(row + kBytes - 1, kWrite);
}

// Asks for the cache lines of a row of kBytes bytes ahead of use: a chip's rows lie a whole
// picture row apart, too far for the processor to guess the next one in time.
template <size_t kBytes>
[[gnu::always_inline]] inline void PrefetchRow(const uint8_t* row) {
  static_assert(kBytes > 64 && kBytes <= 192);
  __builtin_prefetch(row);
  __builtin_prefetch(row + 64);
  __builtin_prefetch(row + kBytes - 1);
}

struct RowCursor {
  const uint8_t* first;
  size_t stride;
};

// `rows` rows of `bytes` bytes. Rows of `kFixedBytes` (the width of a whole chip) take the
// unrolled loop and ask early for the rows kPrefetchRows ahead in the target and in the first
// source (the backdrop under a piece, or the sheet of a plain copy); chip and sprite sheets are
// small and mostly in the cache already.
template <size_t kFixedBytes, typename Combine>
void CombineRows(uint8_t* t, size_t t_stride, RowCursor u, RowCursor p, RowCursor m, int rows, size_t bytes,
                 Combine combine) {
  constexpr int kPrefetchRows = 2;
  const uint8_t *under = u.first, *picture = p.first, *mask = m.first;
  if (bytes == kFixedBytes) {
    for (int y = 0; y < rows; ++y, t += t_stride, under += u.stride, picture += p.stride, mask += m.stride) {
      if (y + kPrefetchRows < rows) {
        PrefetchRow<kFixedBytes>(t + kPrefetchRows * t_stride);
        PrefetchRow<kFixedBytes>(under + kPrefetchRows * u.stride);
      }
      CombineFixedRow<kFixedBytes>(t, under, picture, mask, combine);
    }
    return;
  }
  for (int y = 0; y < rows; ++y, t += t_stride, under += u.stride, picture += p.stride, mask += m.stride)
    CombineRow(t, under, picture, mask, bytes, combine);
}

}  // namespace maps::chip_kernels
