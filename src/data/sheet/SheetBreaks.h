#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tabiji {

#if defined(__SSE2__)
// The cell and line ends among the sixteen bytes at `c`: bit i is set when byte i
// is a tab or a line feed.
[[gnu::always_inline]] inline uint32_t BreaksOf16(const char* c) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(
      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
}
#endif

// The same for the 64 bytes at `c`.
[[gnu::always_inline]] inline uint64_t BreaksOf64(const char* c) {
#if defined(__SSE2__)
  return static_cast<uint64_t>(BreaksOf16(c)) | static_cast<uint64_t>(BreaksOf16(c + 16)) << 16 |
         static_cast<uint64_t>(BreaksOf16(c + 32)) << 32 |
         static_cast<uint64_t>(BreaksOf16(c + 48)) << 48;
#else
  uint64_t breaks = 0;
  for (int i = 0; i < 64; ++i) breaks |= static_cast<uint64_t>(c[i] == '\t' || c[i] == '\n') << i;
  return breaks;
#endif
}

// The same for the `size` bytes (fewer than 64) at `c`, which end the text: bits
// from `size` on are clear.
inline uint64_t BreaksOfLast(const char* c, size_t size) {
  char block[64] = {};
  // An empty text may have no bytes at all to copy from.
  if (size != 0) std::memcpy(block, c, size);
  return BreaksOf64(block);
}

// How many line feeds `text` holds.
inline size_t CountLineFeeds(std::string_view text) {
  const char* c = text.data();
  const char* const end = c + text.size();
  size_t count = 0;
#if defined(__SSE2__)
  // Each byte of `found` counts the line feeds at its place in up to 255 blocks of
  // sixteen bytes; then the sixteen counts are summed.
  const __m128i lineFeeds = _mm_set1_epi8('\n');
  while (end - c >= 16) {
    __m128i found = _mm_setzero_si128();
    for (int blocks = 0; blocks < 255 && end - c >= 16; ++blocks, c += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
      found = _mm_sub_epi8(found, _mm_cmpeq_epi8(block, lineFeeds));
    }
    const __m128i sums = _mm_sad_epu8(found, _mm_setzero_si128());
    count += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  return count + static_cast<size_t>(std::count(c, end, '\n'));
}

}  // namespace tabiji
